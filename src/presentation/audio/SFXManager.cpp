/*
 * Asks Variable::isOnMusic at each call, so a changed switch counts from the next sound on. Sounds
 * already playing need AllMusic, called after the new value is stored.
 */
#include "presentation/audio/SFXManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "presentation/audio/Variable.h"

namespace tb {

void SFXManager::Play(const Ref<AudioSource>& source) {
    if (Variable::isOnMusic())
        source->Play();
}

void SFXManager::PlayAtRandomPitch(const Ref<AudioSource>& source) {
    if (!Variable::isOnMusic())
        return;
    source->SetPitch(Random::Range(m_RandomPitchRange.x, m_RandomPitchRange.y));
    source->Play();
}

void SFXManager::AllMusic() {
    if (Variable::isOnMusic())
        return bgMusic->Play();
    // Covers the sources one by one, so a source added to the class must be added here too, or it
    // plays on after the switch goes off.
    for (const Ref<AudioSource>& source : {bgMusic, m_DroppingBoxSFX, m_CoinSFX, m_MoneyPaperSFX, m_CashRegisterOpen,
                                           m_CashRegisterClose, m_PickingUpBox, m_ScanningProduct, m_Checkout,
                                           m_PlacingProduct, m_MouseClick, m_CheckoutWarning, m_SwitchOn, m_SwitchOff})
        source->Pause();
}

} // namespace tb
