/*
 * Fills one row for an unpaid item and keeps its countdown, amount and button up to date. The base
 * class does the shared work, while the two subclasses supply the term in days, the amount, the
 * wording and the manager that takes the payment. Setup has to run first, since it stores the
 * record that the other methods read.
 */
#include "management/expenses/PaymentItem.h"

#include "foundation/records/BusinessRecords.h"
#include "management/bank/BankManager.h"
#include "management/day/DayCycleManager.h"
#include "management/expenses/ExpensesManager.h"
#include "management/money/MoneyManager.h"
#include "management/money/ShowMoney.h"
#include "platform/core/Numbers.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Button.h"

namespace tb {

void PaymentItem::Setup(Payment data) {
    m_Data = std::move(data);
    // An item issued on day 5 with a term of 3 days is due on day 8, so on day 6 the countdown
    // stands at 2.
    m_PaymentDueDate = m_Data->Date + DaysUntilDue();
    m_BillDateText->Set({"HUD", "day"}, {ToText(m_Data->Date)});
    m_DueDateText->Set({"HUD", "day"}, {ToText(m_PaymentDueDate)});
    CheckDueDate();
}

void PaymentItem::CheckDueDate() {
    m_TimeToPaymentDueDate = m_PaymentDueDate - DayCycleManager::Instance()->CurrentDay();
    // Runs before the amount is read: a loan row sets its late fee here, and AmountDue takes the
    // record's total.
    OnDaysCounted();
    ShowMoney(m_BillAmountText, AmountDue());
    UpdatePayButton();
}

void PaymentItem::ShowCountdown(const std::string& key, int days, Color color) {
    m_DaysLeftToDueDateText->Set({"Computer", key}, {ToText(days)});
    m_DaysLeftToDueDateText->Target()->SetColor(color);
}

void PaymentItem::UpdatePayButton() { m_PayButton->SetInteractable(MoneyManager::Instance()->HasMoney(AmountDue())); }

void PaymentItem::Pay() {
    // Tested again at the click, because PayBill does not test the money itself.
    if (MoneyManager::Instance()->HasMoney(AmountDue()))
        Settle();
}

int BillItem::DaysUntilDue() const { return ExpensesManager::Instance()->BillPaymentDueDate(); }
float BillItem::AmountDue() const { return m_Data->Amount; }
void BillItem::Settle() { ExpensesManager::Instance()->PayBill(m_Data, false); }

void BillItem::OnDaysCounted() {
    const int days = m_TimeToPaymentDueDate;
    const char* key = days == 0 ? "today" : days == 1 ? "tomorrow" : "daysLeft";
    ShowCountdown(key, days, m_IsDueDateClose() ? m_CloseDueDateColor : m_DefaultDueDateColor);
}

int LoanRepaymentItem::DaysUntilDue() const { return BankManager::Instance()->RepaymentDueDate(); }
float LoanRepaymentItem::AmountDue() const { return m_Data->TotalAmount(); }
void LoanRepaymentItem::Settle() { BankManager::Instance()->PayRepayment(m_Data, false); }

void LoanRepaymentItem::OnDaysCounted() {
    const int days = m_TimeToPaymentDueDate;
    if (days < 0)
        ShowCountdown(days == -1 ? "yesterday" : "daysPastDue", -days, m_OverDueDateColor);
    else if (days <= 1)
        ShowCountdown(days == 0 ? "today" : "dayLeft", days, m_CloseDueDateColor);
    else
        ShowCountdown("daysLeft", days, m_DefaultDueDateColor);
    UpdateLatePaymentFee();
}

void LoanRepaymentItem::UpdateLatePaymentFee() {
    const float perDay = BankManager::Instance()->LatePaymentFeePenaltyPercentage();
    // Worked out from the base amount each time and not added to the last fee, so repeated calls
    // on one day agree. An amount of 200, 3 days late at 0.02 per day, gives 12.
    m_Data->LatePaymentFee = RoundToCents(m_Data->Amount * float(m_DaysPastDue()) * perDay);
    ShowMoney(m_LatePaymentFeeText, m_Data->LatePaymentFee);
    m_LatePaymentFeeText->SetColor(m_Data->LatePaymentFee > 0 ? m_CloseDueDateColor : m_DefaultDueDateColor);
}

} // namespace tb
