/*
 * Passes gameplay's warnings on to whoever is connected to the signals, such as WarningCanvas, and
 * puts speech bubbles on characters. A speech type without a text entry spawns nothing.
 */
#include "presentation/warnings/WarningSystem.h"

#include "customers/shopping/CustomerSpeech.h"
#include "foundation/helpers/Extensions.h"
#include "platform/scene/Pool.h"
#include "presentation/audio/SFXManager.h"

namespace tb {

void WarningSystem::RaiseCheckoutWarning() {
    onCheckoutWarningRaised.Raise();
    SFXManager::Instance()->PlayCheckoutWarningSFX();
}

void WarningSystem::SpawnCustomerSpeech(CustomerSpeechType speechType, Ref<Object> customer,
                                        const std::vector<std::string>& args) {
    const std::optional<LocalizationEntry> entry = Extensions::LocalizationEntry(speechType);
    if (!entry)
        return;
    const Ref<CustomerSpeech> bubble = Pool::Spawn<CustomerSpeech>(m_CustomerSpeechTemplate, customer);
    bubble->Setup(entry->TableCollection, entry->TableEntry, args);
    // Runs on real time, so a bubble also goes back to the pool while game time stands still.
    AfterReal(m_CustomerSpeechLifetime, [bubble] { Pool::Despawn(bubble); });
}

float WarningSystem::CustomerSpeechFontSize() const {
    // Read from the template's sample, so no bubble has to be spawned to learn the size.
    return m_CustomerSpeechTemplate.Sample<CustomerSpeech>()->SpeechTextFontSize();
}

} // namespace tb
