/*
 * Keeps a record for each loan offer and a list of issued, unpaid repayments. When a day finishes,
 * each taken loan moves one payment from its record to the list, and the loan is completed once
 * its last one is issued. Paying books the money and removes the bill, and signals tell the
 * listeners of both changes.
 */
#include "management/bank/BankManager.h"

#include "foundation/save/SaveManager.h"
#include "management/day/DayCycleManager.h"
#include "management/money/MoneyManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

// A daily payment divides by the term.
void RepairTerm(LoanData& loan) {
    // A loan saved with 12 payments left of a term of 0 comes out with 1 of 1.
    if (!loan.Taken || (loan.TermLength >= 1 && loan.RemainingPayments <= loan.TermLength))
        return;
    Log::Warning("Loan {} was saved with {} of {} payments left", loan.LoanID, loan.RemainingPayments, loan.TermLength);
    loan.TermLength = std::max(loan.TermLength, 1);
    loan.RemainingPayments = std::min(loan.RemainingPayments, loan.TermLength);
}

const BankCreditSO& OfferOf(const LoanData& loan) { return *IDManager::Instance()->BankCreditSO(loan.LoanID); }

} // namespace

void BankManager::Start() {
    LoadLoanDatas();
    LoadLoanRepaymentDatas();
    DayCycleManager::Instance()->OnDayFinished.Connect(this, &BankManager::TryAddingLoanBills);
}

void BankManager::LoadLoanDatas() {
    for (const BankCreditSO* offer : m_Loans)
        m_LoanDatas->emplace_back(std::make_shared<LoanData>())->LoanID = offer->ID;
    AdoptSaved(m_LoanDatas, SaveManager::Instance()->Progression->LoanDatas);
    // OfferOf dereferences the catalogue's answer, so a record whose offer is unknown must go
    // before anything asks for it.
    std::erase_if(*m_LoanDatas, [](const auto& loan) { return !IDManager::Instance()->BankCreditSO(loan->LoanID); });
    for (const auto& loan : Loans())
        RepairTerm(*loan);
}

// The list is shared with the save data, not copied, so a bill added or removed here changes what
// is saved.
void BankManager::LoadLoanRepaymentDatas() { m_LoanBillDatas = SaveManager::Instance()->Expenses->LoanRepayments; }

int BankManager::TakenLoanCount() const {
    return int(std::ranges::count_if(Loans(), [](const auto& loan) { return loan->Taken; }));
}

int BankManager::PaymentsRemaining() const {
    // Issuing a bill leaves the sum unchanged: 10 still to come and none unpaid become 9 and 1.
    int count = int(m_LoanBillDatas->size());
    for (const auto& loan : Loans()) {
        if (loan->Taken)
            count += loan->RemainingPayments;
    }
    return count;
}

float BankManager::TotalLatePaymentFee() const {
    float total = 0;
    for (const Payment& item : *m_LoanBillDatas)
        total += item->LatePaymentFee;
    return total;
}

float BankManager::TotalDebt() const {
    float total = 0;
    for (const auto& loan : Loans()) {
        if (loan->Taken)
            total += OfferOf(*loan).RemainingPayment(loan->TermLength, loan->RemainingPayments);
    }
    for (const Payment& item : *m_LoanBillDatas)
        total += item->TotalAmount();
    return total;
}

void BankManager::TryAddingLoanBills() {
    // A day's repayments are issued together and none can be paid under the report, so one stands for all.
    if (AnyIssuedOn(*m_LoanBillDatas, DayCycleManager::Instance()->CurrentDay()))
        return;
    for (const auto& loan : Loans()) {
        if (!loan->Taken)
            continue;
        if (loan->RemainingPayments <= 0)
            CompleteLoan(loan);
        else
            AddLoanBill(loan);
    }
}

void BankManager::AddLoanBill(const std::shared_ptr<LoanData>& loan) {
    const int today = DayCycleManager::Instance()->CurrentDay();
    // The amount depends on the term, so it is worked out before CompleteLoan may reset the
    // record.
    const Payment item = MakePayment(PlayerPaymentType::LOAN, OfferOf(*loan).DailyPayment(loan->TermLength), today);
    m_LoanBillDatas->push_back(item);
    if (--loan->RemainingPayments <= 0)
        CompleteLoan(loan);
    // Raised after the countdown, so that listeners who ask for the totals do not count this
    // payment twice.
    OnLoanBillDataChanged.Raise(item, true);
}

void BankManager::PayRepayment(Payment loanData, bool) {
    const float amount = RoundToCents(loanData->TotalAmount());
    MoneyManager::Instance()->MoneyTransition(-amount, MoneyManager::TransitionType::LOAN_PAYMENT);
    RemoveBill(loanData);
}

void BankManager::RemoveBill(Payment loanData) {
    std::erase(*m_LoanBillDatas, loanData);
    OnLoanBillDataChanged.Raise(loanData, false);
}

Payments BankManager::OverdueRepayments() {
    const int today = DayCycleManager::Instance()->CurrentDay();
    // With 3 days to the due date and 2 more to automatic payment, day 10 takes the bills issued
    // up to day 5. They are held in a separate list, because paying erases from the bank's own.
    const Payments overdue = IssuedUpTo(*m_LoanBillDatas, today - m_RepaymentsDueDate - m_AutoPayingRepaymentsDueDate);
    for (const Payment& item : overdue)
        PayRepayment(item, true);
    return overdue;
}

void BankManager::CompleteLoan(std::shared_ptr<LoanData> loanData) {
    loanData->Reset();
    // The ID is read after the reset, so Reset has to leave it in place.
    onCompletedLoan.Raise(loanData->LoanID);
}

} // namespace tb
