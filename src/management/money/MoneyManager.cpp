/*
 * Keeps no balance of its own: the getters and setters work directly on the saved progression, so
 * a change is part of the next save.
 */
#include "management/money/MoneyManager.h"

#include "foundation/save/SaveManager.h"

namespace tb {

float MoneyManager::Money() const { return SaveManager::Instance()->Progression->Money; }
void MoneyManager::SetMoney(float money) { SaveManager::Instance()->Progression->Money = money; }
float MoneyManager::YesterdayMoney() const { return SaveManager::Instance()->Progression->yesterDayMoney; }
void MoneyManager::SetYesterdayMoney(float money) { SaveManager::Instance()->Progression->yesterDayMoney = money; }

// The balance changes before the signal is raised, so a listener that reads it gets the new sum:
// 50 with an amount of -20 reads as 30.
void MoneyManager::MoneyTransition(float amount, TransitionType type) {
    if (amount == 0)
        return;
    SetMoney(Money() + amount);
    onMoneyTransition.Raise(amount, type);
}

} // namespace tb
