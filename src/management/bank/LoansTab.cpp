/*
 * Creates a row for each of the bank's loans and passes the bank's signals on to them. Taking or
 * completing a loan switches the status of its one row, while a changed bill refreshes the figures
 * in all.
 */
#include "management/bank/LoansTab.h"

#include "management/bank/BankManager.h"

namespace tb {

void LoansTab::Start() {
    SpawnLoanItems();
    BankManager& bank = *BankManager::Instance();
    bank.OnLoanBillDataChanged.Connect(this, &LoansTab::UpdateActiveLoanItems);
    bank.onTakenLoan.Connect(this, &LoansTab::OnLoanTaken);
    bank.onCompletedLoan.Connect(this, &LoansTab::OnLoanCompleted);
}

void LoansTab::SpawnLoanItems() {
    for (const auto& loan : BankManager::Instance()->Loans())
        m_LoanItems.Add().Setup(loan);
}

void LoansTab::UpdateActiveLoanItems() {
    for (const Ref<LoanItem>& row : m_LoanItems)
        row->UpdateTakenLayoutUI();
}

void LoansTab::SetStatus(int loanID, LoanStatus status) {
    // An ID without a row is ignored.
    if (const Ref<LoanItem> row = m_LoanItems.Find([loanID](const LoanItem& item) { return item.LoanID() == loanID; }))
        row->SetStatus(status);
}

} // namespace tb
