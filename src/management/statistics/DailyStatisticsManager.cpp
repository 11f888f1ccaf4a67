/*
 * Collects the day's figures in the record that belongs to the saved progression. Game code
 * reports customers and complaints through the Add methods, while income and costs arrive by the
 * money signal. The start of a new day clears the record for the next round.
 */
#include "management/statistics/DailyStatisticsManager.h"

#include "foundation/save/SaveManager.h"
#include "management/day/DayCycleManager.h"

namespace tb {

void DailyStatisticsManager::Start() {
    // This shares the saved record instead of copying it, so the counts are stored with the next
    // save.
    m_DailyStatisticsData = SaveManager::Instance()->Progression->DailyStatisticsData;
    DayCycleManager::Instance()->OnStartedNewDay.Connect(this, &DailyStatisticsManager::ResetStatistics);
    MoneyManager::Instance()->onMoneyTransition.Connect(this, &DailyStatisticsManager::OnMoneyTransition);
}

float DailyStatisticsManager::DailyProfit() const {
    const tb::DailyStatisticsData& day = *m_DailyStatisticsData;
    // Costs are stored as negative amounts, so adding them subtracts: 300 of income, -120 of
    // supplies and -50 of upgrades give 130. Rent and bills are not part of this sum.
    return day.CheckoutIncome + day.SupplyCosts + day.UpgradeCosts;
}

void DailyStatisticsManager::AddSatisfiedCustomer() { ++m_DailyStatisticsData->SatisfiedCustomerCount; }
void DailyStatisticsManager::AddCouldntFindProduct() { ++m_DailyStatisticsData->CouldntFindProduct; }
void DailyStatisticsManager::AddExpensiveProducts() { ++m_DailyStatisticsData->ExpensiveProducts; }
void DailyStatisticsManager::AddIncorrectChangeAmount() { ++m_DailyStatisticsData->ShortChangeAmount; }
void DailyStatisticsManager::AddCustomer() { ++m_DailyStatisticsData->TotalCustomerCount; }

// Types without a branch, such as loans, staff or the tax booked as NONE, leave the record
// unchanged.
void DailyStatisticsManager::OnMoneyTransition(float amount, MoneyManager::TransitionType type) {
    using enum MoneyManager::TransitionType;
    // An order is not counted here: the cart splits it into supplies and furniture itself.
    if (type == CHECKOUT_INCOME)
        m_DailyStatisticsData->CheckoutIncome += amount;
    else if (type == UPGRADE_COSTS)
        m_DailyStatisticsData->UpgradeCosts += amount;
    else if (type == RENT)
        m_DailyStatisticsData->RentCosts += amount;
    else if (type == BILLS)
        m_DailyStatisticsData->BillCosts += amount;
}

// Clears the record in place, so the pointer shared with the save stays the same.
void DailyStatisticsManager::ResetStatistics() { m_DailyStatisticsData->Clear(); }

} // namespace tb
