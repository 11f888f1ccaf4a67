/*
 * Runs the shop's clock through whole days: waiting for the sign, running, ending by itself or
 * early, and moving on through the end-of-day report. Saved states place the clock just before the
 * moment of interest, and the tests then compare the displayed time, the events and the saved
 * state. CurrentTime counts game seconds from 08:00, so 46800 means 21:00, when the day ends.
 * Several tests restart the game, because a day's end must survive loading.
 */
#include "management/store/StoreStatus.h"
#include "platform/core/Time.h"
#include "platform/drawing/Sky.h"
#include "support/BusinessTest.h"

namespace tb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DayCycle : public BusinessTest {
protected:
    // Joins the clock's folded hour, its minute and the half of the day, so one string checks all
    // three.
    static std::string Shown() {
        return fmt::format("{:02}:{:02} {}", Clock().CurrentHour(), Clock().CurrentMinute(),
                           Clock().AM() ? "AM" : "PM");
    }
};

TEST_F(DayCycle, WaitsForTheSignThenRunsSeventyEightTimesAsFastEvenWhenClosedAgain) {
    LaunchWith();
    Wait(2);
    EXPECT_EQ(Shown(), "08:00 AM");
    EXPECT_EQ(Clock().m_Light->Get<Sky>()->TimeOfDay(), 28880);

    StoreStatus::Instance()->SetIsOpen(true);
    Wait(2);
    StoreStatus::Instance()->SetIsOpen(false);
    Wait(2);
    StoreStatus::Instance()->SetIsOpen(true);
    Wait(2);
    // Only the six seconds after the first opening count, closed or not: 6 * 78 = 468 game
    // seconds, which is 7 minutes 48 and reads 08:07.
    EXPECT_NEAR(Clock().CurrentTime(), 6 * 78, 3);
    EXPECT_THAT(ScreenText(), HasSubstr("08:07<size="));
}

TEST_F(DayCycle, ResumesASavedTimeAndFoldsTheHour) {
    // 14340 seconds are 3 hours 59 after 08:00, hence 11:59. Noon is displayed as 12 but compared
    // as hour 0 of the afternoon, so it has reached 0 and not yet 1.
    const struct {
        int seconds;
        const char* shown;
        bool pastNoon;
        bool pastOne;
    } cases[] = {{14340, "11:59 AM", false, false}, {14400, "12:00 PM", true, false}, {18000, "01:00 PM", true, true}};
    for (const auto& c : cases) {
        LaunchWith(fmt::format(R"({{"Progression": {{"IsStoreOpen": true, "CurrentTime": {}}}}})", c.seconds));
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Clock().HasReached(0, false), c.pastNoon) << c.shown;
        EXPECT_EQ(Clock().HasReached(1, false), c.pastOne) << c.shown;
    }
}

TEST_F(DayCycle, EndsByItselfOnceAndTheNextDayWaitsClosed) {
    // Two seconds add about 156 to 46700, which carries the clock past 46800 within the first
    // wait.
    LaunchWith(R"({"Progression": {"IsStoreOpen": true, "CurrentTime": 46700, "CurrentDay": 4}})");
    std::vector<int> ended;
    Clock().OnDayFinished.Connect(&m_Listener, [&] { ended.push_back(Clock().CurrentDay()); });
    Clock().StartNextDay(); // refused: the day is not finished
    Wait(2);
    Do("key Y"); // refused: it is
    EXPECT_THAT(ended, ElementsAre(4));
    EXPECT_EQ(Shown(), "09:00 PM");
    EXPECT_EQ(Time::Scale(), 0);
    // Listeners still saw day 4, but the clock counts on as soon as they have run. The saved state
    // keeps the finished day until the report starts the next.
    EXPECT_EQ(Clock().CurrentDay(), 5);

    Report().StartNextDay();
    // The report has already started day 5, so this second request must not lead to day 6.
    Clock().StartNextDay();
    Wait(2);
    EXPECT_EQ(Shown(), "08:00 AM");
    EXPECT_EQ(State()["Progression"]["CurrentDay"], 5);
    EXPECT_FALSE(StoreStatus::Instance()->IsOpen());
    EXPECT_THAT(ScreenText(), HasSubstr("Day 5"));
}

TEST_F(DayCycle, FinishingEarlyStopsTheOldClockAndSkippingTimeEndsTheDay) {
    LaunchWith(R"({"Progression": {"IsStoreOpen": true}})");
    SkipDay();
    // A run left over from the finished day would move the new day's time away from 0 here.
    Wait(1);
    EXPECT_EQ(Clock().CurrentTime(), 0);

    StoreStatus::Instance()->SetIsOpen(true);
    Do("key T");
    Step(2);
    EXPECT_TRUE(Clock().IsDayFinished());
    EXPECT_EQ(Shown(), "09:00 PM"); // skipped from the morning, past noon unseen
}

TEST_F(DayCycle, ASaveMadeAtTheDaysEndFinishesThatDayAgainWithoutBillingTwice) {
    // The first day has no rent. A loan with one payment left is used up by the billing, so
    // finishing the day again must neither charge it nor count it down.
    const struct {
        int day;
        bool open;
        int paymentsLeft;
    } cases[] = {{1, true, 5}, {3, true, 1}, {3, false, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("day {}, open {}", c.day, c.open));
        LaunchWith(fmt::format(R"({{"Progression": {{"CurrentDay": {}, "IsStoreOpen": {}, "LoanDatas":
            [{{"LoanID": 1, "TermLength": 5, "RemainingPayments": {}, "Taken": true}}]}}}})",
                               c.day, c.open, c.paymentsLeft));
        Do("key Y");
        const Json ended = State();
        EXPECT_EQ(ended["Progression"]["CurrentDay"], c.day);
        EXPECT_EQ(ended["Expenses"]["Rents"].size(), c.day > 1 ? 1u : 0u);
        EXPECT_EQ(ended["Expenses"]["LoanRepayments"].size(), 1u);

        // The autosave, and the save on quitting.
        if (c.paymentsLeft == 1)
            Launch();
        else
            Relaunch();
        Wait(1);
        EXPECT_THAT(ScreenText(), HasSubstr("End-of-day report"));
        EXPECT_EQ(Time::Scale(), 0);
        // The day is finished a second time on loading, so the report returns while bills and
        // loans stay exactly as they were.
        EXPECT_EQ(State()["Expenses"], ended["Expenses"]);
        EXPECT_EQ(State()["Progression"]["LoanDatas"], ended["Progression"]["LoanDatas"]);

        Report().StartNextDay();
        EXPECT_EQ(State()["Progression"]["CurrentDay"], c.day + 1);
    }
}

TEST_F(DayCycle, ADayUsedUpBeforeItWasBilledIsBilledOnLoading) {
    // The time lies far beyond the end of the day and no expenses are saved, so loading must stop
    // the clock at closing time and bill day 3.
    LaunchWith(R"({"Progression": {"CurrentDay": 3, "CurrentTime": 1e30}})");
    Step(2);
    EXPECT_EQ(Shown(), "09:00 PM");
    EXPECT_EQ(State()["Expenses"]["Rents"].size(), 1u);
}

} // namespace
} // namespace tb
