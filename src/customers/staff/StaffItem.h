#pragma once

#include "management/money/MoneyManager.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace tb {

class Button;
class LocalizedText;

/// What the hiring cards share: the name, the wage and the cost, the level goal, and the two buttons.
class StaffItem : public Component {
public:
    Ref<LocalizedText> m_LocalizedDailyWageText;
    Ref<LocalizedText> m_LocalizedHiringCostText;
    Ref<LocalizedText> m_LocalizedRequiredStoreLevelText;
    Ref<Button> m_HireButton;
    Ref<Button> m_FireButton;
    Color m_CompletedRequirementColor;
    Color m_IncompletedRequirementColor;

    bool Hired() const { return m_Hired; }
    void SetHired(bool hired);
    bool ReachedRequiredLevel() const;
    virtual void Hire() = 0;
    virtual void Fire() = 0;

protected:
    struct Terms {
        int id = -1;
        float dailyWage = 0;
        float hiringCost = 0;
        int requiredStoreLevel = 0;
    };

    /// Writes the terms, and keeps the level goal and the hire button up to date from here on.
    void Setup(const Terms& terms, LocalizedText& name, bool hired);
    /// Answers whether the goal is met.
    bool ShowGoal(LocalizedText& line, int count, int goal);

private:
    /// Apart from the level.
    virtual bool GoalsMet() const = 0;

    void UpdateRequiredStoreLevel();
    /// Any change of money can make the cost affordable, or not.
    void MoneyChanged(float amount, MoneyManager::TransitionType type);
    void UpdateHireButton();
    void Colour(LocalizedText& line, bool met);

    Terms m_Terms;
    bool m_Hired = false;
};

} // namespace tb
