/*
 * Shows one loan offer in the layout of its status, and carries out taking it and paying it off
 * early. The row works on the bank's own record, so what it writes there is what the bank bills
 * from. SetStatus switches the layout and fills in its texts; level, money, slider and language
 * signals then refresh the parts they affect. Setup must run before the other methods, which rely
 * on the record and the offer it stores.
 */
#include "management/bank/LoanItem.h"

#include "foundation/records/BusinessRecords.h"
#include "management/bank/BankManager.h"
#include "management/money/MoneyManager.h"
#include "management/money/ShowMoney.h"
#include "management/store/StoreLevelManager.h"
#include "platform/core/Numbers.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "world/catalogue/IDManager.h"

namespace tb {

int LoanItem::LoanID() const { return m_Data->LoanID; }
bool LoanItem::Taken() const { return m_Data && m_Data->Taken; }
bool LoanItem::m_Locked() const { return StoreLevelManager::Instance()->CurrentLevel() < m_Loan->RequiredPlayerLevel; }

float LoanItem::EarlyPayOffAmount() const {
    return m_Loan->EarlyPayOffAmount(m_Data->TermLength, m_Data->RemainingPayments);
}

void LoanItem::Setup(std::shared_ptr<LoanData> loanData) {
    if (!loanData)
        return;
    m_Data = std::move(loanData);
    m_Loan = IDManager::Instance()->BankCreditSO(LoanID());
    UpdateName();
    // Taken is tested first, so a running loan stays in its layout even if the store's level is
    // below the required one.
    SetStatus(Taken() ? LoanStatus::TAKEN : m_Locked() ? LoanStatus::LOCKED : LoanStatus::AVAILABLE);

    m_LoanTermLengthSlider->onValueChanged.Connect(this, &LoanItem::OnLoanTermLengthChanged);
    StoreLevelManager::Instance()->onLevelChanged.Connect(this, &LoanItem::CheckIfReachedRequiredLevel);
    MoneyManager::Instance()->onMoneyTransition.Connect(this, &LoanItem::UpdatePayOffButton);
    Localization::OnLocaleChanged().Connect(this, &LoanItem::UpdateName);
}

void LoanItem::UpdateName() { m_CreditName->SetText(m_Loan->CreditName()); }

void LoanItem::SetStatus(LoanStatus status) {
    m_LoanStatus = status;
    m_LockedLayout->SetActive(status == LoanStatus::LOCKED);
    m_AvailableLayout->SetActive(status == LoanStatus::AVAILABLE);
    m_TakenLayout->SetActive(status == LoanStatus::TAKEN);
    switch (status) {
    case LoanStatus::LOCKED: return SetupLockedLayout();
    case LoanStatus::AVAILABLE: return SetupAvailableLayout();
    case LoanStatus::TAKEN: return SetupTakenLayout();
    }
}

void LoanItem::SetupLockedLayout() { m_RequiredLevelText->SetArguments({ToText(m_Loan->RequiredPlayerLevel)}); }

void LoanItem::CheckIfReachedRequiredLevel() {
    // Only a locked row may move on here; a level change must not reset the layout of a taken
    // loan.
    if (m_LoanStatus == LoanStatus::LOCKED && !m_Locked())
        SetStatus(LoanStatus::AVAILABLE);
}

void LoanItem::SetupAvailableLayout() {
    ShowMoney(m_LoanAmountText, m_Loan->Amount);
    // The interest is stored as a fraction, so 0.05 is shown as 5.
    m_DailyInterestText->SetText("%" + ToText(m_Loan->DailyInterestPercent * 100));
    OnLoanTermLengthChanged(m_LoanTermLengthSlider->Value());
}

void LoanItem::OnLoanTermLengthChanged(float value) {
    // The slider's value is rounded to whole days and kept at 1 or more: 6.6 gives 7, and 0.3
    // gives 1.
    m_LoanTermLength = std::max(RoundToInt(value), 1);
    UpdateAvailableLayoutUI();
}

void LoanItem::UpdateAvailableLayoutUI() {
    m_LoanTermLengthText->Set({"Computer", "term"}, {ToText(m_LoanTermLength)});
    ShowMoney(m_ReturnPaymentText, m_Loan->ReturnPayment(m_LoanTermLength));
    ShowMoney(m_DailyPaymentText, m_Loan->DailyPayment(m_LoanTermLength));
}

void LoanItem::SetupTakenLayout() {
    // Entering this layout is what marks the loan as taken, and UpdateTakenLayoutUI does nothing
    // without the mark.
    m_Data->Taken = true;
    ShowMoney(m_TakenLoanAmountText, m_Loan->Amount);
    UpdateTakenLayoutUI();
}

void LoanItem::UpdateTakenLayoutUI() {
    // LoansTab calls this on its rows whatever their status.
    if (!Taken())
        return;
    const int left = m_Data->RemainingPayments;
    ShowMoney(m_RemainingPaymentText, m_Loan->RemainingPayment(m_Data->TermLength, left));
    ShowMoney(m_EarlyPayOffAmountText, EarlyPayOffAmount());
    m_NumberOfPaymentsLeftText->Set({"Computer", left > 1 ? "days" : "oneDay"}, {ToText(left)});
    UpdatePayOffButton();
}

void LoanItem::UpdatePayOffButton() {
    // Runs after money moves too, so the button follows the balance while the row is open.
    m_PayOffEarlyButton->SetInteractable(Taken() && MoneyManager::Instance()->HasMoney(EarlyPayOffAmount()));
}

void LoanItem::TakeLoan() {
    if (m_Locked() || Taken())
        return;
    MoneyManager::Instance()->MoneyTransition(m_Loan->Amount, MoneyManager::TransitionType::LOAN_INCOME);
    // The term is written before the status changes, because the taken layout computes its amounts
    // from it. The signal comes last, when listeners can read a complete record.
    m_Data->TermLength = m_Data->RemainingPayments = m_LoanTermLength;
    SetStatus(LoanStatus::TAKEN);
    BankManager::Instance()->onTakenLoan.Raise(LoanID());
}

void LoanItem::PayOffEarly() {
    MoneyManager& money = *MoneyManager::Instance();
    if (!Taken() || !money.HasMoney(EarlyPayOffAmount()))
        return;
    // The money is booked while the record still holds its term and payments, from which the
    // amount is computed. CompleteLoan then resets it, and its signal leads LoansTab to put this
    // row back to available.
    money.MoneyTransition(-EarlyPayOffAmount(), MoneyManager::TransitionType::LOAN_PAYMENT);
    BankManager::Instance()->CompleteLoan(m_Data);
}

} // namespace tb
