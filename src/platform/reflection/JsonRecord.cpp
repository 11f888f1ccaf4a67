/*
 * Holds the parts of JSON reading and writing that do not depend on a record's type: parsing with
 * a depth limit, splitting field names, reporting wrong types and converting instants. Unfit input
 * is reported by exceptions.
 */
#include "platform/reflection/JsonRecord.h"

#include "platform/storage/JsonText.h"

#include <fmt/chrono.h>

namespace tb::JsonRecord {

Json Parse(std::string_view text) {
    // Copying and printing a value recurse, so a hostile text could otherwise overflow the stack.
    constexpr int kDeepest = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepest)
            throw std::runtime_error("The JSON text is nested too deeply");
        return true;
    });
}

std::string Print(const Json& value, bool pretty) { return JsonText::Print(value, pretty ? 2 : -1); }

namespace Detail {

// Cuts the first name off the list: "a, b" yields "a" and leaves ", b". At least one name must
// remain, because the prefix length comes from a search that has to succeed.
std::string TakeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return std::string(name);
}

void Expect(bool holds, const char* wanted, const Json& found) {
    if (!holds)
        throw std::runtime_error(fmt::format("Expected {}, found a JSON {}", wanted, found.type_name()));
}

Json WriteFloat(float value) { return JsonText::Number(value); }

Json WriteInstant(Time::WallTime instant) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(instant)));
}

Time::WallTime ReadInstant(const Json& json) {
    using namespace std::chrono;
    const std::string text = json.get<std::string>();
    int y = 0, length = 0;
    unsigned m = 0, d = 0, hour = 0, minute = 0, second = 0;
    // %n stores how much text was read and does not add to the count, so a full match gives 6.
    const int count =
        std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%n", &y, &m, &d, &hour, &minute, &second, &length);
    // date.ok() refuses days such as 30 February. A second of 60 is let through for leap seconds
    // and rolls into the next minute.
    const year_month_day date{year(y), month(m), day(d)};
    // The system clock spans only some 290 years either side of 1970.
    Expect(count == 6 && date.ok() && y > 1700 && y < 2250 && hour < 24 && minute < 60 && second <= 60,
           "a date and time", json);
    const Time::WallTime written = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);

    // Searching after the seconds keeps the hyphens of the date from being taken for a sign, and
    // passes over any fraction. Without a sign, as with "Z", the time is taken as UTC.
    const std::size_t zone = text.find_first_of("+-", length);
    if (zone == text.npos)
        return written;
    Expect(std::sscanf(&text[zone + 1], "%2u:%2u", &hour, &minute) == 2 && hour < 24 && minute < 60, "a time zone",
           json);
    const minutes offset = hours(hour) + minutes(minute);
    // A zone ahead of UTC is subtracted: 12:00+02:00 is 10:00 UTC.
    return text[zone] == '+' ? written - offset : written + offset;
}

} // namespace Detail
} // namespace tb::JsonRecord
