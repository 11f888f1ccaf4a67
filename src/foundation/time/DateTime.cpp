#include "foundation/time/DateTime.h"

#include <algorithm>
#include <charconv>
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

Ticks ZoneOffsetAt(Ticks utc) {
    const std::time_t instant = floor<seconds>(utc - kUnixEpoch).count();
    std::tm local = {};
    tzset();
    localtime_r(&instant, &local);
    return seconds(local.tm_gmtoff);
}

Ticks UtcOf(Ticks local) { return local - ZoneOffsetAt(local - ZoneOffsetAt(local)); }

Ticks Midnight(int y, int m, int d) {
    const year_month_day date{year(y), month(unsigned(m)), day(unsigned(d))};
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
    return DateTime(std::clamp(m_Ticks + ZoneOffsetAt(m_Ticks), Ticks(0), kLast), Kind::Local);
}

DateTime DateTime::ToUtc() const {
    return m_Kind == Kind::Utc ? *this : DateTime(std::clamp(UtcOf(m_Ticks), Ticks(0), kLast), Kind::Utc);
}

std::int64_t DateTime::ToBinary() const {
    const std::int64_t ticks = (m_Kind == Kind::Local ? UtcOf(m_Ticks) : m_Ticks).count();
    return std::int64_t(std::uint64_t(m_Kind) << kKindShift | std::uint64_t(ticks & (kTicksCeiling - 1)));
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    Ticks ticks(packed & (kTicksCeiling - 1));
    if (packed >= 0)
        return DateTime(ticks, Kind(packed >> kKindShift));
    if (ticks > Ticks(kTicksCeiling) - days(1)) // the first hours of the year 1, east of Greenwich
        ticks -= Ticks(kTicksCeiling);
    return DateTime(std::max(ticks + ZoneOffsetAt(ticks), Ticks(0)), Kind::Local);
}

DateTime DateTime::FromBinaryText(std::string_view text) {
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a packed date");
    return FromBinary(packed);
}

year_month_day DateTime::Calendar() const { return kYear1 + floor<days>(m_Ticks); }

} // namespace tb
