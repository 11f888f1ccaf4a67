#pragma once

#include "management/expenses/Payments.h"
#include "platform/scene/SceneSingleton.h"

namespace tb {

struct BankCreditSO;
struct LoanData;

/// The state of every loan offer, and the repayments that taken loans issue at each day's end.
class BankManager final : public SceneSingleton<BankManager> {
public:
    using LoanDatas = std::vector<std::shared_ptr<LoanData>>;

    std::vector<const BankCreditSO*> m_Loans;
    float m_LatePaymentFeePenaltyPercentage = 0; // a fraction of the item's amount, per day past due
    int m_RepaymentsDueDate = 0;                 // days from issue to due
    int m_AutoPayingRepaymentsDueDate = 0;       // further days until it is paid automatically

    /// The loan's row raises it, having filled in the record and booked the money.
    Signal<int> onTakenLoan;
    Signal<int> onCompletedLoan;
    Signal<Payment, bool> OnLoanBillDataChanged; // true when added, false when removed
    Signal<> onDisabled;

    const LoanDatas& Loans() const { return *m_LoanDatas; }
    float LatePaymentFeePenaltyPercentage() const { return m_LatePaymentFeePenaltyPercentage; }
    int RepaymentDueDate() const { return m_RepaymentsDueDate; }

    int TakenLoanCount() const;
    /// Those still to be issued and those unpaid.
    int PaymentsRemaining() const;
    float TotalLatePaymentFee() const;
    float TotalDebt() const;

    /// Pays every item that is due for automatic payment, and answers them.
    Payments OverdueRepayments();
    /// Does not test the money.
    void PayRepayment(Payment loanData, bool byForce);
    void RemoveBill(Payment loanData);
    /// Items already issued stay to be paid.
    void CompleteLoan(std::shared_ptr<LoanData> loanData);
    /// Issues the repayments of the day that ends, unless they are in the list already.
    void TryAddingLoanBills();

private:
    void Start() override;
    void OnDisable() override { onDisabled.Raise(); }

    void LoadLoanDatas();
    void LoadLoanRepaymentDatas();
    void AddLoanBill(const std::shared_ptr<LoanData>& loan);

    std::shared_ptr<LoanDatas> m_LoanDatas = std::make_shared<LoanDatas>();
    std::shared_ptr<Payments> m_LoanBillDatas = std::make_shared<Payments>();
};

} // namespace tb
