/*
 * Fills a cashier's hiring card and keeps it current. Start sets it up from m_CashierSetup, the
 * checkout signal refreshes the unlock goal, and Hire and Fire go through EmployeeManager before
 * the card changes.
 */
#include "customers/staff/CashierItem.h"

#include "customers/checkout/CheckoutManager.h"
#include "customers/staff/EmployeeManager.h"
#include "foundation/save/SaveManager.h"
#include "world/catalogue/StaffSO.h"

namespace tb {
namespace {

int CompletedCheckouts() { return SaveManager::Instance()->Progression->CompletedCheckoutCount; }

} // namespace

void CashierItem::Start() {
    const CashierSO& cashier = *m_CashierSetup;
    Setup({cashier.ID, cashier.DailyWage, cashier.HiringCost, cashier.RequiredStoreLevel}, *m_CashierName,
          EmployeeManager::Instance()->IsCashierHired(cashier.ID));
    // Connected before the first update, which disconnects again at once if ShowGoal already
    // returns true.
    CheckoutManager::Instance()->onCheckoutCompleted.Connect(this, &CashierItem::UpdateCheckoutObjective);
    UpdateCheckoutObjective();
}

bool CashierItem::CompletedCheckout() const { return CompletedCheckouts() >= m_CashierSetup->CheckoutGoalToUnlock; }

void CashierItem::UpdateCheckoutObjective() {
    if (ShowGoal(*m_LocalizedCheckoutObjectiveText, CompletedCheckouts(), m_CashierSetup->CheckoutGoalToUnlock))
        CheckoutManager::Instance()->onCheckoutCompleted.Disconnect(this);
}

void CashierItem::Hire() {
    // The card stays as it was when HireCashier refuses, for instance for lack of money.
    if (EmployeeManager::Instance()->HireCashier(m_CashierSetup->ID, m_CashierSetup->HiringCost))
        SetHired(true);
}

void CashierItem::Fire() {
    EmployeeManager::Instance()->FireCashier(m_CashierSetup->ID);
    SetHired(false);
}

} // namespace tb
