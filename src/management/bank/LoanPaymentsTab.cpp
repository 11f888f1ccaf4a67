#include "management/bank/LoanPaymentsTab.h"

#include "foundation/save/SaveManager.h"
#include "management/bank/BankManager.h"
#include "management/day/DayCycleManager.h"
#include "management/money/MoneyManager.h"
#include "management/money/ShowMoney.h"

namespace tb {

void LoanPaymentsTab::Start() {
    m_RepaymentItems.Load(*SaveManager::Instance()->Expenses->LoanRepayments);
    UpdateSummary();

    BankManager& bank = *BankManager::Instance();
    bank.OnLoanBillDataChanged.Connect(this, &LoanPaymentsTab::OnBillDataChanged);
    bank.onTakenLoan.Connect(this, &LoanPaymentsTab::UpdateSummary);
    bank.onCompletedLoan.Connect(this, &LoanPaymentsTab::UpdateSummary);
    MoneyManager::Instance()->onMoneyTransition.Connect(this, &LoanPaymentsTab::UpdatePayButtons);
    DayCycleManager::Instance()->OnStartedNewDay.Connect(this, &LoanPaymentsTab::OnNewDayStarted);
}

void LoanPaymentsTab::OnBillDataChanged(Payment billData, bool isAdded) {
    m_RepaymentItems.Change(billData, isAdded);
    UpdateSummary();
}

void LoanPaymentsTab::OnNewDayStarted() {
    m_RepaymentItems.CheckDueDates();
    UpdateSummary();
}

void LoanPaymentsTab::UpdateSummary() {
    const BankManager& bank = *BankManager::Instance();
    m_LoansTakenText->SetText(std::to_string(bank.TakenLoanCount()));
    m_PaymentsRemainingText->SetText(std::to_string(bank.PaymentsRemaining()));
    ShowMoney(m_LatePaymentFeeText, bank.TotalLatePaymentFee());
    ShowMoney(m_TotalDebtText, bank.TotalDebt());
}

} // namespace tb
