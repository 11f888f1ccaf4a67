/*
 * Runs the part of a hiring card that does not depend on the job: it writes the terms, colours the
 * goals and decides whether the hire button can be pressed. A derived card calls Setup once, then
 * ShowGoal for its own goals. Level and goal changes reach the button through Colour, money
 * changes through MoneyChanged.
 */
#include "customers/staff/StaffItem.h"

#include "foundation/helpers/Extensions.h"
#include "management/store/StoreLevelManager.h"
#include "platform/core/Numbers.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tb {
namespace {

void ShowAmount(LocalizedText& line, float amount) {
    line.SetArguments({Extensions::ToMoneyText(amount, line.Target()->FontSize())});
}

} // namespace

void StaffItem::Setup(const Terms& terms, LocalizedText& name, bool hired) {
    // Stored first, because the level goal and the hire button below are worked out from m_Terms.
    m_Terms = terms;
    // Hire and Fire are virtual, so a click reaches the derived card.
    m_HireButton->onClick.Connect(this, &StaffItem::Hire);
    m_FireButton->onClick.Connect(this, &StaffItem::Fire);
    StoreLevelManager::Instance()->onLevelChanged.Connect(this, &StaffItem::UpdateRequiredStoreLevel);
    MoneyManager::Instance()->onMoneyTransition.Connect(this, &StaffItem::MoneyChanged);

    name.SetArguments({ToText(terms.id)});
    ShowAmount(*m_LocalizedDailyWageText, terms.dailyWage);
    ShowAmount(*m_LocalizedHiringCostText, terms.hiringCost);
    m_LocalizedRequiredStoreLevelText->SetArguments({ToText(terms.requiredStoreLevel)});
    UpdateRequiredStoreLevel();
    SetHired(hired);
}

void StaffItem::SetHired(bool hired) {
    m_Hired = hired;
    // Exactly one of the two buttons shows at a time.
    m_HireButton->Owner().SetActive(!hired);
    m_FireButton->Owner().SetActive(hired);
}

bool StaffItem::ReachedRequiredLevel() const {
    return StoreLevelManager::Instance()->CurrentLevel() >= m_Terms.requiredStoreLevel;
}

// It listens on after the level is reached, because a level can be lost again.
void StaffItem::UpdateRequiredStoreLevel() { Colour(*m_LocalizedRequiredStoreLevelText, ReachedRequiredLevel()); }

bool StaffItem::ShowGoal(LocalizedText& line, int count, int goal) {
    line.SetArguments({ToText(count) + "/" + ToText(goal)});
    Colour(line, count >= goal);
    return count >= goal;
}

// Refreshing the button here means that no goal can change its colour and leave the button behind.
void StaffItem::Colour(LocalizedText& line, bool met) {
    line.Target()->SetColor(met ? m_CompletedRequirementColor : m_IncompletedRequirementColor);
    UpdateHireButton();
}

void StaffItem::MoneyChanged(float /*amount*/, MoneyManager::TransitionType /*type*/) { UpdateHireButton(); }

void StaffItem::UpdateHireButton() {
    // All three must hold at once; the cost itself is not charged here.
    m_HireButton->SetInteractable(GoalsMet() && ReachedRequiredLevel() &&
                                  MoneyManager::Instance()->HasMoney(m_Terms.hiringCost));
}

} // namespace tb
