/*
 * Keeps the two lists of unpaid items in step with ExpensesManager. They are loaded once, then
 * changed item by item as bills are issued or paid, while a new day refreshes the due dates and
 * each money change the pay buttons.
 */
#include "management/expenses/BillsTab.h"

#include "foundation/records/BusinessRecords.h"
#include "management/day/DayCycleManager.h"
#include "management/expenses/ExpensesManager.h"
#include "management/money/MoneyManager.h"

namespace tb {

void BillsTab::Start() {
    LoadBillDatas();
    ExpensesManager::Instance()->OnBillDataChanged.Connect(this, &BillsTab::OnBillDataChanged);
    DayCycleManager::Instance()->OnStartedNewDay.Connect(this, &BillsTab::OnNewDayStarted);
    MoneyManager::Instance()->onMoneyTransition.Connect(this, &BillsTab::UpdatePayButtons);
}

void BillsTab::LoadBillDatas() {
    m_BillItems.Load(ExpensesManager::Instance()->GetBills(PlayerPaymentType::BILL));
    m_RentItems.Load(ExpensesManager::Instance()->GetBills(PlayerPaymentType::RENT));
}

// Rent goes to its own list and everything else to the bills; isAdded is false once an item is
// paid.
void BillsTab::OnBillDataChanged(Payment billData, bool isAdded) {
    (billData->PaymentType == PlayerPaymentType::RENT ? m_RentItems : m_BillItems).Change(billData, isAdded);
}

void BillsTab::OnNewDayStarted() {
    m_BillItems.CheckDueDates();
    m_RentItems.CheckDueDates();
}

void BillsTab::UpdatePayButtons() {
    m_BillItems.UpdatePayButtons();
    m_RentItems.UpdatePayButtons();
}

} // namespace tb
