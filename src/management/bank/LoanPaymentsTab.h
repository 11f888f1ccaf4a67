#pragma once

#include "management/expenses/PaymentList.h"

namespace tb {

/// The unpaid repayments under a summary of the debt. Its rows work out the late fees, so it must sit on an object
/// that is active from the start of the scene.
class LoanPaymentsTab final : public Component {
public:
    PaymentList m_RepaymentItems;
    Ref<Text> m_LoansTakenText;
    Ref<Text> m_PaymentsRemainingText;
    Ref<Text> m_LatePaymentFeeText;
    Ref<Text> m_TotalDebtText;

private:
    void Start() override;

    void OnBillDataChanged(Payment billData, bool isAdded);
    void OnNewDayStarted();
    void OnLoanCompleted();
    void UpdatePayButtons() { m_RepaymentItems.UpdatePayButtons(); }
    void UpdateLoansTaken();
    void UpdatePaymentsRemaining();
    void UpdateLatePaymentFee();
    void UpdateTotalDebt();
};

} // namespace tb
