#pragma once

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"
#include "presentation/warnings/WarningTypes.h"

namespace tb {

/// The one place where gameplay reports a problem to the player, without knowing how it is shown.
class WarningSystem final : public SceneSingleton<WarningSystem> {
public:
    using InteractionWarningRaisedDelegate = Signal<InteractionWarningType, const std::vector<std::string>&>;

    Template m_CustomerSpeechTemplate;
    float m_CustomerSpeechLifetime = 4; // seconds of real time

    Signal<> onCheckoutWarningRaised;
    Signal<> onNoProfitWarningRaised;
    Signal<> onNoMoneyWarningRaised;
    InteractionWarningRaisedDelegate onInteractionWarningRaised;

    void RaiseCheckoutWarning();
    void RaiseNoProfitWarning() { onNoProfitWarningRaised.Raise(); }
    void RaiseNoMoneyWarning() { onNoMoneyWarningRaised.Raise(); }
    void RaiseInteractionWarning(InteractionWarningType warningType, const std::vector<std::string>& args = {}) {
        onInteractionWarningRaised.Raise(warningType, args);
    }

    /// A bubble that rides on the character.
    void SpawnCustomerSpeech(CustomerSpeechType speechType, Ref<Object> customer,
                             const std::vector<std::string>& args = {});
    /// For sizing a product's name before it is passed as an argument.
    float CustomerSpeechFontSize() const;
};

} // namespace tb
