/*
 * Holds a scene's sound sources and routes each play call through one of two helpers: Play, which
 * leaves the pitch alone, or PlayAtRandomPitch, which draws a new one first. Coins, paper money
 * and placed products take the second way.
 */
#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

class AudioSource;

/// The store's sounds and music, one operation each. All are silent while the sound switch is off.
class SFXManager final : public SceneSingleton<SFXManager> {
public:
    // Lowest pitch in x, highest in y. The default of 1 to 1 keeps the pitch at 1, so variation
    // needs a wider range, such as 0.9 to 1.1.
    Vec2 m_RandomPitchRange{1, 1};
    Ref<AudioSource> m_DroppingBoxSFX;
    Ref<AudioSource> m_CoinSFX;
    Ref<AudioSource> m_MoneyPaperSFX;
    Ref<AudioSource> m_CashRegisterOpen;
    Ref<AudioSource> m_CashRegisterClose;
    Ref<AudioSource> m_PickingUpBox;
    Ref<AudioSource> m_ScanningProduct;
    Ref<AudioSource> m_Checkout;
    Ref<AudioSource> m_PlacingProduct;
    Ref<AudioSource> m_MouseClick;
    Ref<AudioSource> m_CheckoutWarning;
    Ref<AudioSource> m_SwitchOn;
    Ref<AudioSource> m_SwitchOff;
    // The one source that AllMusic starts again when the switch comes back on.
    Ref<AudioSource> bgMusic;

    void PlayBgMusic() { Play(bgMusic); }
    void PlayDroppingBoxSFX() { Play(m_DroppingBoxSFX); }
    void PlayCoinSFX() { PlayAtRandomPitch(m_CoinSFX); }
    void PlayMoneyPaperSFX() { PlayAtRandomPitch(m_MoneyPaperSFX); }
    void PlayCashRegister(bool open) { Play(open ? m_CashRegisterOpen : m_CashRegisterClose); }
    void PlayPickingUpBoxSFX() { Play(m_PickingUpBox); }
    void PlayScanningProductSFX() { Play(m_ScanningProduct); }
    void PlayCheckoutSFX() { Play(m_Checkout); }
    void PlayPlacingProductSFX() { PlayAtRandomPitch(m_PlacingProduct); }
    void PlayMouseClickSFX() { Play(m_MouseClick); }
    void PlayCheckoutWarningSFX() { Play(m_CheckoutWarning); }
    void PlaySwitchSFX(bool on) { Play(on ? m_SwitchOn : m_SwitchOff); }
    /// Applies a change of the sound switch to what is playing.
    void AllMusic();

private:
    // With the switch off nothing starts here, and the music waits for a later AllMusic or
    // PlayBgMusic.
    void Start() override { PlayBgMusic(); }
    void Play(const Ref<AudioSource>& source);
    void PlayAtRandomPitch(const Ref<AudioSource>& source);
};

} // namespace tb
