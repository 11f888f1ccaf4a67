/*
 * Follows money through the shop: single transactions, daily rent and electricity, loans, and what
 * is paid by itself once overdue. Most tests load a small saved state, skip a day or finish it,
 * and compare the wallet, the open payments and the text on screen. Ending a day adds new
 * payments, and the following morning settles those left too long. Listeners on the wallet and the
 * bank record the order of events, which the totals alone would not show.
 */
#include "foundation/records/BusinessRecords.h"
#include "management/bank/BankManager.h"
#include "management/expenses/ExpensesManager.h"
#include "management/statistics/DailyStatisticsManager.h"
#include "management/store/StoreStatus.h"
#include "platform/core/Numbers.h"
#include "support/BusinessTest.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using enum MoneyManager::TransitionType;

using Finances = BusinessTest;

TEST_F(Finances, EveryAmountButZeroIsBookedAlsoInDebt) {
    LaunchWith(R"({"Progression": {"Money": 50}})");
    EXPECT_TRUE(Wallet().HasMoney(50));
    int raised = 0;
    // The zero transaction must not raise the event, so six calls give five.
    Wallet().onMoneyTransition.Connect(&m_Listener, [&](float, auto) { ++raised; });
    Wallet().MoneyTransition(-80, RENT);
    Wallet().MoneyTransition(-20, BILLS);
    Wallet().MoneyTransition(0, NONE);
    Wallet().MoneyTransition(12.5f, CHECKOUT_INCOME);
    Wallet().MoneyTransition(-3, UPGRADE_COSTS);
    Wallet().MoneyTransition(-1, SUPPLY_COSTS);
    EXPECT_EQ(raised, 5);
    // 50 - 80 - 20 + 12.5 - 3 - 1 = -41.5. The cents are set in another size, so a tag splits the
    // number.
    EXPECT_THAT(ScreenText(), testing::AllOf(ContainsRegex(R"(-\$41\.<size=[0-9.]+>50)"), HasSubstr("+$12.")));

    const DailyStatisticsData& day = *DailyStatisticsManager::Instance()->DailyStatisticsData();
    EXPECT_EQ(day.RentCosts, -80);
    EXPECT_EQ(day.BillCosts, -20);
    // Only the income and the upgrade count here: 12.5 - 3. Rent, bills and supplies stay out of
    // this figure.
    EXPECT_EQ(DailyStatisticsManager::Instance()->DailyProfit(), 9.5f);
    Wait(2);
    EXPECT_THAT(ScreenText(), Not(HasSubstr("+$12.")));
}

TEST_F(Finances, TheMorningPaysWhatIsOverdueInOrderAndListsIt) {
    LaunchWith(R"({"Progression": {"Money": 50, "CurrentDay": 19, "DailyStatisticsData": {"RentCosts": -7}},
        "Expenses": {
            "Bills": [{"Date": 17, "Amount": 12.375, "PaymentType": 1}],
            "Rents": [{"Date": 17, "Amount": 12.125, "PaymentType": 0}, {"Date": 18, "Amount": 99, "PaymentType": 0}],
            "LoanRepayments": [{"Date": 16, "Amount": 110, "PaymentType": 2},
                               {"Date": 17, "Amount": 99, "PaymentType": 2}]}})");
    // The limits are set here so that the dates above decide the result. On the morning of day 20,
    // a bill or rent of day 17 is three days old and over its limit of two, while the rent of day
    // 18 is not. Of the repayments, only that of day 16 is over three.
    ExpensesManager::Instance()->m_ExpensesSettings.BillPaymentDueDate = 2;
    BankManager::Instance()->m_RepaymentsDueDate = 1;
    BankManager::Instance()->m_AutoPayingRepaymentsDueDate = 3;
    std::vector<std::pair<float, MoneyManager::TransitionType>> paid;
    Wallet().onMoneyTransition.Connect(&m_Listener, [&](float amount, auto type) { paid.emplace_back(amount, type); });

    SkipDay();
    // The repayment carries the fee of two days.
    EXPECT_THAT(paid, ElementsAre(Pair(-12.38f, BILLS), Pair(-12.12f, RENT), Pair(-121.0f, LOAN_PAYMENT)));
    // Yesterday's money is noted after the overdue payments have been taken, not before.
    EXPECT_EQ(Wallet().YesterdayMoney(), Wallet().Money());
    // The saved -7 belongs to the finished day. The figures start afresh before the morning's
    // payments are booked.
    EXPECT_EQ(DailyStatisticsManager::Instance()->DailyStatisticsData()->RentCosts, -12.12f);
    EXPECT_EQ(State()["Expenses"]["Rents"].size(), 2u); // those of days 18 and 19
    Wait(1);
    EXPECT_THAT(ScreenText(), ContainsRegex(R"(Electricity: .*\$12.*Rent: .*\$12.*Loan repayment: .*\$121)"));
    Wait(8);
    EXPECT_THAT(ScreenText(), Not(HasSubstr("Rent")));
}

TEST_F(Finances, RentGrowsWithTheSectionsAndElectricityIsBilledBesideIt) {
    LaunchWith(R"({"Progression": {"CurrentDay": 2, "StoreUpgradeLevel": 2}})");
    ExpensesManager& expenses = *ExpensesManager::Instance();
    expenses.m_ExpensesSettings.FreezerExpensePerSecond = 60;
    expenses.IncreaseDailyBill(ExpenseType::FREEZER); // not open yet
    StoreStatus::Instance()->SetIsOpen(true);
    expenses.IncreaseDailyBill(ExpenseType::FREEZER);
    Do("key Y");

    const auto& sections = IDManager::Instance()->Sections();
    // Upgrade level 2 means two sections, and each adds its own amount to the basic rent.
    EXPECT_FLOAT_EQ(expenses.GetBills(PlayerPaymentType::RENT).at(0)->Amount,
                    expenses.m_ExpensesSettings.DefaultDailyRent + sections[0]->DailyRentAddition +
                        sections[1]->DailyRentAddition);
    // With the setting at 60, one call adds 1. A bill of 2 would mean that the call before opening
    // had counted as well.
    EXPECT_EQ(expenses.GetBills(PlayerPaymentType::BILL).at(0)->Amount, 1);
    // Once billed, the running amount starts again from zero, or the next bill would include it
    // twice.
    EXPECT_EQ(expenses.BillAmount(), 0);
}

TEST_F(Finances, AStoreThatSellsNothingIsInDebtWithinTenDays) {
    LaunchWith();
    // The limit on days ends the loop if the money never runs out. Day 11 is then reached and the
    // check below fails.
    while (Wallet().Money() >= 0 && Clock().CurrentDay() <= 10)
        SkipDay();
    EXPECT_LE(Clock().CurrentDay(), 10);
}

TEST_F(Finances, ALoanIsBilledEachDayOfItsTermAndThenCompletes) {
    LaunchWith();
    BankManager& bank = *BankManager::Instance();
    // The saved loans run parallel to the offers, so index 0 must mean the same loan in both
    // before it is overwritten.
    ASSERT_EQ(bank.Loans().size(), bank.m_Loans.size());
    const BankCreditSO& offer = *bank.m_Loans[0];
    *bank.Loans()[0] = {offer.ID, 2, 2, true};
    std::vector<std::string> events;
    bank.onCompletedLoan.Connect(&m_Listener, [&](int) { events.push_back("completed"); });
    bank.OnLoanBillDataChanged.Connect(&m_Listener, [&](Payment item, bool) { events.push_back(ToText(item->Date)); });

    for (int day = 1; day <= 3; ++day) {
        EXPECT_EQ(bank.TakenLoanCount(), day <= 2 ? 1 : 0);
        // Nothing is paid, so billing turns a future payment into an open one and the count stays
        // at 2, even after the loan has completed on day 2.
        EXPECT_EQ(bank.PaymentsRemaining(), 2);
        // Late fees grow from day to day and are taken off. What remains is the amount plus two
        // days' interest throughout.
        EXPECT_NEAR(bank.TotalDebt() - bank.TotalLatePaymentFee(), offer.Amount * (1 + 2 * offer.DailyInterestPercent),
                    0.01);
        SkipDay();
    }
    // The last billing reports completion before its own payment, and the third day adds nothing.
    EXPECT_THAT(events, ElementsAre("1", "completed", "2"));
}

TEST_F(Finances, DamagedLoansAreDroppedOrGivenATerm) {
    LaunchWith(R"({"Progression": {"LoanDatas": [
        {"LoanID": 999, "TermLength": 5, "RemainingPayments": 5, "Taken": true},
        {"LoanID": 1, "TermLength": 0, "RemainingPayments": 3, "Taken": true}]}})");
    SkipDay();
    // The unknown loan 999 must not be looked up, and a term of 0 must not make the debt infinite
    // or undefined.
    EXPECT_TRUE(std::isfinite(BankManager::Instance()->TotalDebt()));
    EXPECT_LE(BankManager::Instance()->PaymentsRemaining(), 1);
}

} // namespace
} // namespace tb
