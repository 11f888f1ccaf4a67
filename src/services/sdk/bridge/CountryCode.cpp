/*
 * Converts between country codes and their names through a table built from the same macro list as
 * the enum, so a row's index is its enum value.
 */
#include "services/sdk/bridge/CountryCode.h"

#include <algorithm>
#include <cctype>

namespace tb::VeltroSDK {
namespace {

struct Country {
    std::string_view code, name;
};

#define TB_ROW(code, name) {#code, name},
constexpr Country kCountries[] = {{"GLOBAL", "Global"}, TB_ISO_COUNTRIES(TB_ROW)};
#undef TB_ROW

} // namespace

CountryCode ParseCountryCode(std::string_view text) {
    const auto found = std::ranges::find_if(kCountries, [text](const Country& country) {
        // Only the text is upper-cased, as the table's codes already are.
        return std::ranges::equal(country.code, text, {}, {}, [](unsigned char c) { return std::toupper(c); });
    });
    // For "af" the match is row 1, which gives CountryCode::AF.
    return found == std::end(kCountries) ? CountryCode::GLOBAL : CountryCode(found - kCountries);
}

std::string_view Description(CountryCode country) { return kCountries[int(country)].name; }

} // namespace tb::VeltroSDK
