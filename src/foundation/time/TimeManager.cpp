/*
 * Works out calendar boundaries from a `DateTime` and turns durations in seconds into text. The
 * dates are built from midnight plus whole spans, so they keep the kind of their argument. The
 * duration texts share `Format`, which chooses one of four patterns by length and offers the same
 * four numbers to each.
 */
#include "foundation/time/TimeManager.h"

#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace tb::TimeManager {
namespace {

using namespace std::chrono;

constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86'400;

DateTime FirstOfMonth(DateTime time) { return time.Date() - days(time.Day() - 1); }

DateTime FirstMonday(DateTime time) {
    const DateTime first = FirstOfMonth(time);
    // A month that starts on a Wednesday (3) needs 5 more days, so its first Monday is the 6th.
    // One that starts on a Monday needs none.
    return first + days((8 - first.DayOfWeek()) % 7);
}

// "{0}" is the days, "{1}" the hours, "{2}" the minutes and "{3}" the seconds. A negative duration is all seconds.
std::string Format(std::int64_t t, const char* underMinute, const char* underHour, const char* underDay,
                   const char* longer) {
    const char* pattern = t < kMinute ? underMinute : t < kHour ? underHour : t < kDay ? underDay : longer;
    // The pattern is known only at run time, so the compiler does not check it, and a malformed
    // one throws. Hours, minutes and seconds are remainders: 90,065 seconds give 1, 1, 1 and 5.
    return fmt::format(fmt::runtime(pattern), t / kDay, t / kHour % 24, t / kMinute % 60, t < 0 ? t : t % 60);
}

} // namespace

DateTime ParseTimeStartWeek(DateTime time) {
    constexpr const char* kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    Log::Info("time.DayOfWeek {}", kNames[time.DayOfWeek()]);
    return time.Date() + days(1 - time.DayOfWeek());
}

DateTime GetLastDayOfMonth(DateTime time) {
    // The calendar supplies the month's length, leap years included.
    const day lastDay = (year(time.Year()) / time.Month() / last).day();
    return FirstOfMonth(time) + (lastDay - day(1));
}

// This is 23:59:59.999, the last whole millisecond and not the last tick.
DateTime EndOfDay(DateTime time) { return time.Date() + (days(1) - 1ms); }

int GetWeekNumberOfMonth(DateTime date) {
    DateTime monday = FirstMonday(date);
    if (monday > date)
        monday = FirstMonday(FirstOfMonth(date) - days(1));
    return int((date - monday) / weeks(1)) + 1;
}

std::int64_t CaculateTime(DateTime oldTime, DateTime newTime) { return std::abs(CaculateTime2(oldTime, newTime)); }
// The division drops the fraction towards zero: 1.9 seconds give 1, and -1.9 give -1.
std::int64_t CaculateTime2(DateTime oldTime, DateTime newTime) { return (newTime - oldTime) / 1s; }
std::int64_t CaculatePing(DateTime oldTime, DateTime newTime) { return (newTime - oldTime) / 1ms % 1000; }

std::int64_t TimeLeftPassTheDay(DateTime currentTime) {
    return CaculateTime(currentTime, currentTime.Date() + days(1));
}

void ShowTime(std::string& text, std::int64_t seconds) {
    if (seconds < kDay)
        text = Format(seconds, "{3}", "{2}:{3:02}", "{1}:{2:02}:{3:02}", "");
}

std::string ShowTime(std::int64_t seconds) {
    return Format(seconds, "00:00:{3:02}", "00:{2:02}:{3:02}", "{1}:{2:02}:{3:02}", "{0} Day {1} Hour");
}

std::string ShowTime4(std::int64_t seconds) { return Format(seconds, "{3}s", "{2}m", "{1}h", "{0}d"); }

std::string ShowTime5(std::int64_t seconds) {
    return Format(seconds, "00:{3:02}", "{2:02}:{3:02}", "{1}h:{2:02}", "{0}d");
}

std::string ShowTime6(std::int64_t seconds) {
    return seconds < kDay ? ShowTime(seconds) : Format(seconds, "", "", "", "{0}d {1}h {2}m");
}

std::string ShowMinutesTime(std::int64_t seconds) { return seconds < kMinute ? ShowTime5(seconds) : "00:00"; }

std::string ToDateTimeString(std::int64_t seconds) {
    // Hours are counted apart because `{1}` starts again at 24, while this text has no days and
    // must show 25 hours as 25.
    const std::string hours = seconds < kHour ? "" : fmt::format("{}h:", seconds / kHour);
    return hours + Format(seconds, "{3} s", "{2}m:{3:02}s", "{2:02}m:{3:02}s", "{2:02}m:{3:02}s");
}

void ShowTimeTextOptimal(float& remainingTime, float& timer, Text& textShow) {
    remainingTime -= Time::RealDelta();
    timer += Time::RealDelta();
    // Above a day the text shows only days and hours, so an hourly rewrite is enough; below, it is
    // rewritten each second. Both counters have already advanced, and the caller must keep them
    // between frames.
    if (timer < (remainingTime > kDay ? float(kHour) : 1))
        return;
    textShow.SetText(ShowTime(std::int64_t(remainingTime)));
    timer = 0;
}

} // namespace tb::TimeManager
