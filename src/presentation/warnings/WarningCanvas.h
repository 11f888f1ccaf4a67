#pragma once

#include "platform/scene/Component.h"
#include "presentation/warnings/WarningTypes.h"

namespace tb {

class CanvasGroup;
class LocalizedText;

/// Shows each kind of warning as a notice that fades, and drops those that follow too closely.
/// All times are seconds of game time.
class WarningCanvas final : public Component {
public:
    Ref<CanvasGroup> m_CheckoutNotification;
    Ref<CanvasGroup> m_NoProfitNotification;
    Ref<CanvasGroup> m_NoMoneyNotification;
    Ref<CanvasGroup> m_InteractionWarningNotification;
    Ref<LocalizedText> m_InteractionWarningLocalizedText;

    float m_CheckoutWarning_FadeIn = 0; // also of the no-profit and no-money notices
    float m_CheckoutWarning_FadeOut = 0;
    float m_CheckoutWarning_Lifetime = 0;
    float m_NoProfitWarning_Lifetime = 0;
    float m_NoMoneyWarning_Lifetime = 0;
    float m_InteractionWarning_FadeIn = 0;
    float m_InteractionWarning_FadeOut = 0;
    float m_InteractionWarning_Lifetime = 0;

    float m_MinTimeBetweenCheckoutWarnings = 0;
    float m_MinTimeBetweenNoProfitWarnings = 0;
    float m_MinTimeBetweenNoMoneyWarnings = 0;
    float m_MinTimeBetweenInteractionWarnings = 0;
    float m_MinTimeBetweenWarnings = 0; // after a checkout, no-profit or no-money notice

private:
    void Start() override;

    void ShowCheckoutWarning();
    void ShowNoProfitWarning();
    void ShowNoMoneyWarning();
    void ShowInteractionWarning(InteractionWarningType warningType, const std::vector<std::string>& args);
    void ShowStoreNotice(const Ref<CanvasGroup>& notice, float lifetime, double& lastTime);

    double m_LastCheckoutWarningTime = 0;
    double m_LastNoProfitTime = 0;
    double m_LastNoMoneyTime = 0;
    double m_LastInteractionWarningTime = 0;
    double m_LastWarningTime = 0;
};

} // namespace tb
