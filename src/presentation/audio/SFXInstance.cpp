/*
 * Plays each sound directly on its source, without the check in SFXManager::Play.
 */
#include "presentation/audio/SFXInstance.h"

#include "platform/audio/AudioSource.h"

namespace tb {

void SFXInstance::PlayScanningProductSFX() { m_ScanningProduct->Play(); }
void SFXInstance::PlayCheckoutSFX() { m_Checkout->Play(); }

} // namespace tb
