/*
 * Keeps a moment as a count of ticks since the year 1 and converts it between UTC, local time, a
 * packed integer and text. New values go through the checking constructor, so one outside the
 * years 1 to 9999 throws unless it was clamped first. Zone offsets come from the C library for the
 * instant in question, so they follow daylight saving.
 */
#include "foundation/time/DateTime.h"

#include "platform/core/Parse.h"
#include "platform/culture/Culture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace tb {
namespace {

using namespace std::chrono;
using Ticks = DateTime::Ticks;

constexpr sys_days kYear1 = year(1) / January / 1;
constexpr Ticks kUnixEpoch = sys_days() - kYear1;
constexpr Ticks kLast = sys_days(year(10'000) / January / 1) - kYear1 - Ticks(1);
constexpr int kKindShift = 62;
constexpr std::int64_t kTicksCeiling = std::int64_t(1) << kKindShift;

// Takes an instant in UTC. Rounding down keeps moments before 1970 in the right second, and
// `tzset` is called because `localtime_r` need not reread the zone by itself.
Ticks ZoneOffsetAt(Ticks utc) {
    const std::time_t instant = floor<seconds>(utc - kUnixEpoch).count();
    std::tm local = {};
    tzset();
    localtime_r(&instant, &local);
    return seconds(local.tm_gmtoff);
}

// The offset depends on the instant being sought, so a first guess is corrected by a second
// lookup. Where the offset goes from 1 to 2 hours at 01:00 UTC, local 01:30 first gives 23:30 the
// day before; the offset there is 1 hour, so the result is 00:30.
Ticks UtcOf(Ticks local) { return local - ZoneOffsetAt(local - ZoneOffsetAt(local)); }

Ticks Midnight(int y, int m, int d) {
    const year_month_day date{year(y), month(unsigned(m)), day(unsigned(d))};
    // The plain ranges are checked as well because the chrono types hold a month or day in a byte,
    // where a large number would not survive. `ok` then refuses dates such as 30 February.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31 || !date.ok())
        throw std::out_of_range("There is no such date");
    return sys_days(date) - kYear1;
}

} // namespace

DateTime::DateTime(Ticks sinceYear1, Kind kind) : m_Ticks(sinceYear1), m_Kind(kind) {
    if (m_Ticks < Ticks(0) || m_Ticks > kLast)
        throw std::out_of_range("The date lies outside the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind)
    : DateTime(Midnight(year, month, day) + hours(hour) + minutes(minute) + seconds(second), kind) {}

DateTime DateTime::UtcNow() {
    return DateTime(kUnixEpoch + floor<Ticks>(Time::WallClock().time_since_epoch()), Kind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (m_Kind == Kind::Local)
        return *this;
    // Near either end of the range the shift could leave it; clamping gives the nearest valid
    // moment instead of an exception.
    return DateTime(std::clamp(m_Ticks + ZoneOffsetAt(m_Ticks), Ticks(0), kLast), Kind::Local);
}

DateTime DateTime::ToUtc() const {
    return m_Kind == Kind::Utc ? *this : DateTime(std::clamp(UtcOf(m_Ticks), Ticks(0), kLast), Kind::Utc);
}

std::int64_t DateTime::ToBinary() const {
    const std::int64_t ticks = (m_Kind == Kind::Local ? UtcOf(m_Ticks) : m_Ticks).count();
    // A local time early in the year 1 can have a negative instant in UTC. The mask wraps it to
    // the top of the 62 bits, where `FromBinary` recognizes it.
    return std::int64_t(std::uint64_t(m_Kind) << kKindShift | std::uint64_t(ticks & (kTicksCeiling - 1)));
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    Ticks ticks(packed & (kTicksCeiling - 1));
    // `Local` is 2 and so sets the sign bit. A packed value that is not negative is unspecified or
    // UTC, and its ticks are taken as they are.
    if (packed >= 0)
        return DateTime(ticks, Kind(packed >> kKindShift));
    if (ticks > Ticks(kTicksCeiling) - days(1)) // the first hours of the year 1, east of Greenwich
        ticks -= Ticks(kTicksCeiling);
    return DateTime(std::max(ticks + ZoneOffsetAt(ticks), Ticks(0)), Kind::Local);
}

DateTime DateTime::FromBinaryText(std::string_view text) { return FromBinary(ParseOrThrow<std::int64_t>(text)); }

std::string DateTime::ToText() const {
    if (!Culture::Current().monthFirstWithAmPm)
        return fmt::format("{:02}/{:02}/{:04} {}:{:02}:{:02}", Day(), Month(), Year(), Hour(), Minute(), Second());
    // The hour runs from 12 through 11: 0 gives 12, 12 gives 12 and 13 gives 1.
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", Month(), Day(), Year(), (Hour() + 11) % 12 + 1, Minute(),
                       Second(), Hour() < 12 ? "AM" : "PM");
}

DateTime DateTime::FromText(const std::string& text) {
    int d = 0, m = 0, y = 0, hour = 0, minute = 0, second = 0;
    char half[4] = "";
    const int read =
        std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d %3s", &d, &m, &y, &hour, &minute, &second, half);
    // "13:00:00 PM" fails here and then has seven parts where six are expected, so it is refused.
    // So is any other word after the time.
    const bool twelveHours = (half == std::string_view("AM") || half == std::string_view("PM")) && hour <= 12;
    if (read != (twelveHours ? 7 : 6) || std::min({hour, minute, second}) < 0 || hour > 23 ||
        std::max(minute, second) > 59)
        throw std::invalid_argument("\"" + text + "\" is not a date and time");
    if (Culture::Current().monthFirstWithAmPm)
        std::swap(d, m);
    // 12 AM becomes 0 and 12 PM becomes 12, as `hour % 12` drops the 12 before the afternoon is
    // added.
    return {y, m, d, twelveHours ? hour % 12 + (half[0] == 'P' ? 12 : 0) : hour, minute, second};
}

year_month_day DateTime::Calendar() const { return kYear1 + floor<days>(m_Ticks); }

} // namespace tb
