/*
 * Turns the signals of WarningSystem into fading notices. Start makes the connections, so a
 * WarningSystem must exist by then. Checkout, no-profit and no-money notices go through
 * ShowStoreNotice and share m_LastWarningTime besides their own times. Interaction warnings keep a
 * separate time: they neither wait for the store notices nor delay them.
 */
#include "presentation/warnings/WarningCanvas.h"

#include "foundation/helpers/Extensions.h"
#include "platform/core/Time.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/warnings/WarningSystem.h"

namespace tb {
namespace {

// The bound is inclusive: with a gap of 2 and a last time of 10, a warning at 11.5 is dropped and
// one at 12 passes.
bool HasPassed(float gap, double since) { return Time::Now() - since >= gap; }

void Flash(const Ref<CanvasGroup>& notice, float fadeIn, float fadeOut, float lifetime) {
    Extensions::OpenAnimation(notice, fadeIn, fadeOut, lifetime, [notice] { notice->Owner().SetActive(false); }, false);
}

} // namespace

void WarningCanvas::Start() {
    const Ref<WarningSystem> warnings = WarningSystem::Instance();
    warnings->onCheckoutWarningRaised.Connect(this, &WarningCanvas::ShowCheckoutWarning);
    warnings->onNoProfitWarningRaised.Connect(this, &WarningCanvas::ShowNoProfitWarning);
    warnings->onNoMoneyWarningRaised.Connect(this, &WarningCanvas::ShowNoMoneyWarning);
    warnings->onInteractionWarningRaised.Connect(this, &WarningCanvas::ShowInteractionWarning);
}

void WarningCanvas::ShowCheckoutWarning() {
    // Both gaps must have passed, the one for this kind and the one common to store notices. A
    // warning that comes too early is dropped, not queued.
    if (HasPassed(m_MinTimeBetweenCheckoutWarnings, m_LastCheckoutWarningTime) &&
        HasPassed(m_MinTimeBetweenWarnings, m_LastWarningTime))
        ShowStoreNotice(m_CheckoutNotification, m_CheckoutWarning_Lifetime, m_LastCheckoutWarningTime);
}

void WarningCanvas::ShowNoProfitWarning() {
    if (HasPassed(m_MinTimeBetweenNoProfitWarnings, m_LastNoProfitTime) &&
        HasPassed(m_MinTimeBetweenWarnings, m_LastWarningTime))
        ShowStoreNotice(m_NoProfitNotification, m_NoProfitWarning_Lifetime, m_LastNoProfitTime);
}

// It answers a press of the player's, so no other notice holds it back.
void WarningCanvas::ShowNoMoneyWarning() {
    // Though it skips the common gap, ShowStoreNotice still records the common time, so this
    // notice holds back the checkout and no-profit ones after it.
    if (HasPassed(m_MinTimeBetweenNoMoneyWarnings, m_LastNoMoneyTime))
        ShowStoreNotice(m_NoMoneyNotification, m_NoMoneyWarning_Lifetime, m_LastNoMoneyTime);
}

void WarningCanvas::ShowStoreNotice(const Ref<CanvasGroup>& notice, float lifetime, double& lastTime) {
    // lastTime refers to the caller's own field for its kind, so one reading of the clock sets
    // both times.
    lastTime = m_LastWarningTime = Time::Now();
    Flash(notice, m_CheckoutWarning_FadeIn, m_CheckoutWarning_FadeOut, lifetime);
}

void WarningCanvas::ShowInteractionWarning(InteractionWarningType warningType, const std::vector<std::string>& args) {
    if (!HasPassed(m_MinTimeBetweenInteractionWarnings, m_LastInteractionWarningTime))
        return;
    m_LastInteractionWarningTime = Time::Now();
    const std::optional<LocalizationEntry> entry = Extensions::LocalizationEntry(warningType);
    if (!entry)
        return;

    // A display type comes as its member name, which the player reads in their own words.
    std::vector<std::string> arguments{"<sprite=0>"};
    // The sprite tag already holds place 0, so the caller's first argument becomes number 1 in the
    // text. An argument with no entry in the table goes in unchanged.
    for (const std::string& arg : args) {
        const LocalizationEntry displayType{"DisplayTypes", arg};
        arguments.push_back(Localization::Has(displayType) ? Localization::Get(displayType) : arg);
    }
    m_InteractionWarningLocalizedText->Set(*entry, std::move(arguments));
    Flash(m_InteractionWarningNotification, m_InteractionWarning_FadeIn, m_InteractionWarning_FadeOut,
          m_InteractionWarning_Lifetime);
}

} // namespace tb
