#pragma once

#include "management/expenses/Payments.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace tb {

class Button;
class LocalizedText;
class Text;

/// A row for something unpaid: its days, a countdown to the due day, its amount and a button to pay it.
class PaymentItem : public Component {
public:
    static constexpr int m_DaysForCloseDueDate = 0;

    Ref<LocalizedText> m_BillDateText;
    Ref<LocalizedText> m_DueDateText;
    Ref<LocalizedText> m_DaysLeftToDueDateText;
    Ref<Text> m_BillAmountText;
    Ref<Button> m_PayButton;
    Color m_DefaultDueDateColor;
    Color m_CloseDueDateColor;

    const Payment& Data() const { return m_Data; }
    void Setup(Payment data);
    void CheckDueDate();
    void UpdatePayButton();
    /// Does nothing unless the money covers it.
    void Pay();

protected:
    bool m_IsDueDateClose() const { return m_TimeToPaymentDueDate <= m_DaysForCloseDueDate; }
    /// `key` is an entry of the table "Computer".
    void ShowCountdown(const std::string& key, int days, Color color);

    Payment m_Data;
    int m_PaymentDueDate = 0;
    int m_TimeToPaymentDueDate = 0; // days; below 0 when it is late

private:
    virtual int DaysUntilDue() const = 0;
    virtual float AmountDue() const = 0;
    virtual void OnDaysCounted() = 0;
    virtual void Settle() = 0;
};

/// A rent or an electricity bill.
class BillItem final : public PaymentItem {
    int DaysUntilDue() const override;
    float AmountDue() const override;
    void OnDaysCounted() override;
    void Settle() override;
};

/// A loan's repayment. The row is what works out its late fee.
class LoanRepaymentItem final : public PaymentItem {
public:
    Ref<Text> m_LatePaymentFeeText;
    Color m_OverDueDateColor;

private:
    int DaysUntilDue() const override;
    float AmountDue() const override;
    void OnDaysCounted() override;
    void Settle() override;

    int m_DaysPastDue() const { return std::max(-m_TimeToPaymentDueDate, 0); }
    void UpdateLatePaymentFee();
};

} // namespace tb
