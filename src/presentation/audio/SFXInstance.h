#pragma once

#include "platform/scene/Component.h"

namespace tb {

class AudioSource;

/// The sounds of a cashier's counter, heard from where it stands. They ignore the sound switch.
class SFXInstance final : public Component {
public:
    Ref<AudioSource> m_ScanningProduct;
    Ref<AudioSource> m_Checkout;

    void PlayScanningProductSFX();
    void PlayCheckoutSFX();
};

} // namespace tb
