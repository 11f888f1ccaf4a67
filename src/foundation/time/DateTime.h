#pragma once

#include "platform/core/Time.h"

#include <cstdint>
#include <string>

namespace tb {

/// A date and a time of day in the years 1 to 9999. Comparing and subtracting ignore the kind.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    /// Of 100 nanoseconds.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    /// The first moment of the year 1.
    constexpr DateTime() = default;
    /// These throw `std::out_of_range` for a moment that does not exist.
    explicit DateTime(Ticks sinceYear1, Kind kind = Kind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);

    /// In the device's zone.
    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime UtcNow();
    /// An unspecified kind is taken to be the other one.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// The ticks in bits 0 to 61 and the kind above them. A local time is packed as its instant in UTC.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t packed);
    /// The packed form in decimal, as preferences hold it. Throws when the text is no such number.
    static DateTime FromBinaryText(std::string_view text);

    /// To the second, in the thread's culture. `FromText` throws for any other form.
    std::string ToText() const;
    static DateTime FromText(const std::string& text);

    Ticks SinceYear1() const { return m_Ticks; }
    Kind KindOf() const { return m_Kind; }
    int Year() const { return int(Calendar().year()); }
    int Month() const { return int(unsigned(Calendar().month())); }
    int Day() const { return int(unsigned(Calendar().day())); }
    int Hour() const { return int(m_Ticks / std::chrono::hours(1) % 24); }
    int Minute() const { return int(m_Ticks / std::chrono::minutes(1) % 60); }
    int Second() const { return int(m_Ticks / std::chrono::seconds(1) % 60); }
    /// Sunday is 0.
    int DayOfWeek() const { return int((m_Ticks / std::chrono::days(1) + 1) % 7); }
    /// The midnight that starts this day.
    DateTime Date() const { return DateTime(std::chrono::floor<std::chrono::days>(m_Ticks), m_Kind); }

    DateTime operator+(Ticks span) const { return DateTime(m_Ticks + span, m_Kind); }
    DateTime operator-(Ticks span) const { return *this + -span; }
    Ticks operator-(const DateTime& other) const { return m_Ticks - other.m_Ticks; }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    auto operator<=>(const DateTime& other) const { return m_Ticks.count() <=> other.m_Ticks.count(); }

private:
    std::chrono::year_month_day Calendar() const;

    Ticks m_Ticks{0};
    Kind m_Kind = Kind::Unspecified;
};

} // namespace tb
