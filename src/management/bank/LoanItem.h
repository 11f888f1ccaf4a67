/*
 * Declares a loan row made of three layouts, of which one is shown at a time. The row holds the
 * chosen term itself until the loan is taken, and only then writes it to the bank's record.
 */
#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Button;
class LocalizedText;
class Slider;
class Text;
struct BankCreditSO;
struct LoanData;

// Locked becomes available at the required level, and available becomes taken. A completed loan
// returns to available.
enum class LoanStatus { LOCKED, AVAILABLE, TAKEN };

/// A loan offer, in the layout of its status. Taking it and paying it off early are done here.
class LoanItem final : public Component {
public:
    Ref<Text> m_CreditName;

    Ref<Object> m_LockedLayout;
    Ref<LocalizedText> m_RequiredLevelText;

    Ref<Object> m_AvailableLayout;
    Ref<Text> m_LoanAmountText;
    Ref<Text> m_DailyInterestText;
    Ref<Text> m_ReturnPaymentText;
    Ref<Text> m_DailyPaymentText;
    Ref<LocalizedText> m_LoanTermLengthText;
    Ref<Slider> m_LoanTermLengthSlider;
    Ref<Button> m_LoanButton;

    Ref<Object> m_TakenLayout;
    Ref<Text> m_TakenLoanAmountText;
    Ref<Text> m_RemainingPaymentText;
    Ref<Text> m_EarlyPayOffAmountText;
    Ref<LocalizedText> m_NumberOfPaymentsLeftText;
    Ref<Button> m_PayOffEarlyButton;

    // Reads the record without a test, so it needs Setup first; Taken answers false before it.
    int LoanID() const;
    bool Taken() const;

    void Setup(std::shared_ptr<LoanData> loanData);
    // Setting TAKEN also marks the bank's record as taken, so the term must be filled in
    // beforehand.
    void SetStatus(LoanStatus status);
    void TakeLoan();
    void PayOffEarly();
    void UpdateTakenLayoutUI();

private:
    bool m_Locked() const;
    float EarlyPayOffAmount() const;
    void UpdateName();
    void SetupLockedLayout();
    void SetupAvailableLayout();
    void SetupTakenLayout();
    void UpdateAvailableLayoutUI();
    void UpdatePayOffButton();
    void CheckIfReachedRequiredLevel();
    void OnLoanTermLengthChanged(float value);

    LoanStatus m_LoanStatus = LoanStatus::LOCKED;
    // Found by the record's ID in Setup, and not owned.
    const BankCreditSO* m_Loan = nullptr;
    std::shared_ptr<LoanData> m_Data; // the bank's own record
    int m_LoanTermLength = 1;         // days, as chosen on the slider
};

} // namespace tb
