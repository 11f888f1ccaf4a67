#pragma once

#include "management/bank/LoanItem.h"
#include "management/computer/RowList.h"

namespace tb {

/// One row for each loan offer, kept in step with the bank.
class LoansTab final : public Component {
public:
    RowList<LoanItem> m_LoanItems;

private:
    void Start() override;

    void SpawnLoanItems();
    void UpdateActiveLoanItems();
    void OnLoanTaken(int loanID) { SetStatus(loanID, LoanStatus::TAKEN); }
    void OnLoanCompleted(int loanID) { SetStatus(loanID, LoanStatus::AVAILABLE); }
    void SetStatus(int loanID, LoanStatus status);
};

} // namespace tb
