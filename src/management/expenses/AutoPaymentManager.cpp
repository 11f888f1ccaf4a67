/*
 * Gathers the morning's automatic payments from expenses, bank and staff into one list and hands
 * it to the notice.
 */
#include "management/expenses/AutoPaymentManager.h"

#include "customers/staff/EmployeeManager.h"
#include "management/bank/BankManager.h"
#include "management/day/DayCycleManager.h"
#include "management/expenses/AutoPaidBillsCanvas.h"
#include "management/expenses/ExpensesManager.h"

namespace tb {

void AutoPaymentManager::Start() {
    DayCycleManager::Instance()->OnStartedNewDay.Connect(this, &AutoPaymentManager::CheckOverdues);
}

void AutoPaymentManager::CheckOverdues() {
    // This call pays the bills as well as returning them, so it must run once a morning.
    Payments paid = ExpensesManager::Instance()->OverdueBills();
    std::ranges::copy(BankManager::Instance()->OverdueRepayments(), std::back_inserter(paid));
    // The handle is empty when there is no wage to report.
    if (const Payment wage = EmployeeManager::Instance()->DailyWage())
        paid.push_back(wage);
    m_AutoPaidBillsCanvas->ShowAutoPaidBills(paid);
}

} // namespace tb
