/*
 * Shows the unpaid repayments as rows, with the number of loans, the payments left, the late fees
 * and the whole debt above them. The figures are not kept here: each update asks the bank again.
 * Signals for bills, loans and new days choose which figures to refresh, and the rows go first
 * wherever both change.
 */
#include "management/bank/LoanPaymentsTab.h"

#include "foundation/save/SaveManager.h"
#include "management/bank/BankManager.h"
#include "management/day/DayCycleManager.h"
#include "management/money/MoneyManager.h"
#include "management/money/ShowMoney.h"

namespace tb {

void LoanPaymentsTab::Start() {
    m_RepaymentItems.Load(*SaveManager::Instance()->Expenses->LoanRepayments);
    OnLoanCompleted(); // after the rows, which work out the late fees

    BankManager& bank = *BankManager::Instance();
    bank.OnLoanBillDataChanged.Connect(this, &LoanPaymentsTab::OnBillDataChanged);
    // Taking a loan issues no bill at once, so the rows and the late fee stay as they are.
    bank.onTakenLoan.Connect(this, &LoanPaymentsTab::UpdateLoansTaken);
    bank.onTakenLoan.Connect(this, &LoanPaymentsTab::UpdatePaymentsRemaining);
    bank.onTakenLoan.Connect(this, &LoanPaymentsTab::UpdateTotalDebt);
    bank.onCompletedLoan.Connect(this, &LoanPaymentsTab::OnLoanCompleted);
    MoneyManager::Instance()->onMoneyTransition.Connect(this, &LoanPaymentsTab::UpdatePayButtons);
    DayCycleManager::Instance()->OnStartedNewDay.Connect(this, &LoanPaymentsTab::OnNewDayStarted);
}

void LoanPaymentsTab::OnBillDataChanged(Payment billData, bool isAdded) {
    // The total debt and the late fee both include the bills' fees, so the rows are brought up to
    // date before either is read.
    m_RepaymentItems.Change(billData, isAdded);
    UpdatePaymentsRemaining();
    UpdateTotalDebt();
    UpdateLatePaymentFee();
}

void LoanPaymentsTab::OnNewDayStarted() {
    // A bill may pass its due date overnight, which changes its fee but not the number of
    // payments.
    m_RepaymentItems.CheckDueDates();
    UpdateLatePaymentFee();
    UpdateTotalDebt();
}

// A loan paid off early leaves nothing still to be billed, so every figure moves.
void LoanPaymentsTab::OnLoanCompleted() {
    UpdateLoansTaken();
    UpdatePaymentsRemaining();
    UpdateLatePaymentFee();
    UpdateTotalDebt();
}

void LoanPaymentsTab::UpdateLoansTaken() {
    m_LoansTakenText->SetText(std::to_string(BankManager::Instance()->TakenLoanCount()));
}

void LoanPaymentsTab::UpdatePaymentsRemaining() {
    m_PaymentsRemainingText->SetText(std::to_string(BankManager::Instance()->PaymentsRemaining()));
}

void LoanPaymentsTab::UpdateLatePaymentFee() {
    ShowMoney(m_LatePaymentFeeText, BankManager::Instance()->TotalLatePaymentFee());
}

void LoanPaymentsTab::UpdateTotalDebt() { ShowMoney(m_TotalDebtText, BankManager::Instance()->TotalDebt()); }

} // namespace tb
