/*
 * Checks how durations are written as text and how spans and calendar dates are worked out, by
 * comparing fixed inputs with literal results.
 */
#include "foundation/time/TimeManager.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

using namespace TimeManager;
using namespace std::chrono_literals;

TEST(TimeManagerTest, WritesDurations) {
    // The parts stand in the order of the calls below, beginning with the ShowTime that fills a
    // string. For a day or more, as in 90'061 seconds, that one leaves the string as it was, hence
    // "kept".
    const std::pair<int, const char*> cases[] = {
        {-5, "-5|00:00:-5|-5s|00:-5|00:00:-5|00:-5|-5 s"},
        {59, "59|00:00:59|59s|00:59|00:00:59|00:59|59 s"},
        {65, "1:05|00:01:05|1m|01:05|00:01:05|00:00|1m:05s"},
        {3605, "1:00:05|1:00:05|1h|1h:00|1:00:05|00:00|1h:00m:05s"},
        {90'061, "kept|1 Day 1 Hour|1d|1d|1d 1h 1m|00:00|25h:01m:01s"},
    };
    for (const auto& [t, expected] : cases) {
        std::string text = "kept";
        ShowTime(text, t);
        for (const auto& more :
             {ShowTime(t), ShowTime4(t), ShowTime5(t), ShowTime6(t), ShowMinutesTime(t), ToDateTimeString(t)})
            text += "|" + more;
        EXPECT_EQ(text, expected);
    }
}

TEST(TimeManagerTest, MeasuresSpansLongerThan32BitsOfSeconds) {
    const DateTime start(2025, 3, 3);
    EXPECT_EQ(CaculateTime(start, DateTime()), 63'876'556'800);
    // CaculateTime2 takes its first argument from its second, the reverse of CaculateTime, and
    // drops the 999 ms.
    EXPECT_EQ(CaculateTime2(start + 90min + 999ms, start), -5400);
    EXPECT_EQ(CaculatePing(start, start + 2250ms), 250);
    EXPECT_EQ(TimeLeftPassTheDay(start + 23h), 3600);
}

TEST(TimeManagerTest, KnowsTheCalendar) {
    const DateTime sunday(2024, 2, 4, 15);
    EXPECT_EQ(GetDayOfWeek(sunday), 7);
    // A Sunday already yields the Monday after it, while the Saturday before yields the Monday
    // that began its week.
    EXPECT_EQ(ParseTimeStartWeek(sunday), DateTime(2024, 2, 5));
    EXPECT_EQ(ParseTimeStartWeek(sunday - 24h), DateTime(2024, 1, 29));
    EXPECT_EQ(GetLastDayOfMonth(sunday), DateTime(2024, 2, 29));
    // Sunday 4 February ends the week of Monday 29 January, so it counts as week 5.
    EXPECT_EQ(GetWeekNumberOfMonth(sunday), 5);
    EXPECT_EQ(GetWeekNumberOfMonth(sunday + 24h), 1);
    EXPECT_FALSE(IsPassTheDay(sunday, EndOfDay(sunday)));
    EXPECT_TRUE(IsPassTheDay(sunday, EndOfDay(sunday) + 1ms));
}

} // namespace
} // namespace tb
