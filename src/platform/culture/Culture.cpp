/*
 * Writes and reads numbers in a culture by swapping its decimal separator for a point. The current
 * culture is a pointer for each thread into a constant table, so a reference from Current stays
 * valid.
 */
#include "platform/culture/Culture.h"

#include "platform/core/Parse.h"

#include <fmt/format.h>

#include <algorithm>

namespace tb {
namespace {

constexpr Culture kCultures[] = {{"en-US", '.', true}, {"en-GB", '.', false}, {"es-ES", ',', false}};

thread_local const Culture* t_Current = &kCultures[0];

} // namespace

const Culture& Culture::Current() { return *t_Current; }

void Culture::SetCurrent(std::string_view name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    const auto found = std::ranges::find_if(
        kCultures, [&](const Culture& culture) { return std::ranges::equal(culture.name, name, sameLetter); });
    // The throw comes before the assignment, so an unknown name leaves the thread's culture as it
    // was.
    if (found == std::end(kCultures))
        throw std::invalid_argument(fmt::format("There is no culture \"{}\"", name));
    t_Current = found;
}

std::string Culture::ExactText(double value) const {
    std::string text = fmt::format("{:.17G}", value);
    std::ranges::replace(text, '.', decimalSeparator);
    return text;
}

std::optional<double> Culture::ParseDouble(std::string_view text) const {
    std::string plain(text);
    // A point is kept, so under es-ES both "1,5" and "1.5" reach Parse as "1.5".
    std::ranges::replace(plain, decimalSeparator, '.');
    return Parse<double>(plain);
}

} // namespace tb
