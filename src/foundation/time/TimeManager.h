#pragma once

#include "foundation/time/DateTime.h"

namespace tb {

class Text;

/// Dates on the device's clock, and the texts of durations in seconds. It knows nothing of the store's clock.
namespace TimeManager {

inline DateTime GetCurrentRealTime() { return DateTime::Now(); }
inline bool IsPassTheDay(DateTime oldTime, DateTime currentTime) { return currentTime.Date() > oldTime.Date(); }
inline DateTime ParseTimeStartDay(DateTime time) { return time.Date(); }
/// The week's Monday; for a Sunday, the next day.
DateTime ParseTimeStartWeek(DateTime time);
DateTime GetLastDayOfMonth(DateTime time);
DateTime EndOfDay(DateTime time);
/// Weeks count from a month's first Monday; the days before it belong to the month before.
int GetWeekNumberOfMonth(DateTime date);
/// Monday is 1 and Sunday 7.
inline int GetDayOfWeek(DateTime date) { return (date.DayOfWeek() + 6) % 7 + 1; }
inline bool IsSunday(DateTime date) { return date.DayOfWeek() == 0; }

/// Whole seconds, in either order.
std::int64_t CaculateTime(DateTime oldTime, DateTime newTime);
/// Negative when `newTime` is the earlier.
std::int64_t CaculateTime2(DateTime oldTime, DateTime newTime);
/// Only the milliseconds beyond the whole seconds.
std::int64_t CaculatePing(DateTime oldTime, DateTime newTime);
std::int64_t TimeLeftPassTheDay(DateTime currentTime);

/// "5", "1:05", "1:01:05"; from a day on, the text is left as it is.
void ShowTime(std::string& text, std::int64_t seconds);
/// "00:01:05", "1:01:05", "2 Day 3 Hour"
std::string ShowTime(std::int64_t seconds);
/// "01:05", "1h:05", "2d"
std::string ShowTime5(std::int64_t seconds);
inline std::string ShowTime2(std::int64_t seconds) { return ShowTime5(seconds); }
inline std::string ShowTime3(std::int64_t seconds) { return ShowTime5(seconds); }
/// "59s", "1m", "23h", "2d"
std::string ShowTime4(std::int64_t seconds);
/// "00:01:05", "1:01:05", "2d 3h 4m"
std::string ShowTime6(std::int64_t seconds);
/// "00:05"; from a minute on, "00:00".
std::string ShowMinutesTime(std::int64_t seconds);
/// "5 s", "1m:05s", "25h:01m:05s"
std::string ToDateTimeString(std::int64_t seconds);

/// For each frame of a countdown: it rewrites the text only as often as it can change.
void ShowTimeTextOptimal(float& remainingTime, float& timer, Text& textShow);
inline void ShowTimeOfText(std::string&, std::int64_t) {}

} // namespace TimeManager
} // namespace tb
