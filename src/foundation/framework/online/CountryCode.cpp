/*
 * Converts between country codes and their names through one packed string, in which a code's
 * value is its position. Both directions go through NameOf, so they cannot disagree.
 */
#include "foundation/framework/online/CountryCode.h"

namespace tb {
namespace {

constexpr std::string_view kCodes =
    "AFAXALDZASADAOAIAQAGARAMAWAUATAZBSBHBDBBBYBEBZBJBMBTBOBQBABWBVBRIOBNBGBFBICVKHCMCAKYCFTDCLCNCXCCCOKM"
    "CGCDCKCRCIHRCUCWCYCZDKDJDMDOECEGSVGQEREESZETFKFOFJFIFRGFPFTFGAGMGEDEGHGIGRGLGDGPGUGTGGGNGWGYHTHMVAHN"
    "HKHUISINIDIRIQIEIMILITJMJPJEJOKZKEKIKPKRKWKGLALVLBLSLRLYLILTLUMOMGMWMYMVMLMTMHMQMRMUYTMXFMMDMCMNMEMS"
    "MAMZMMNANRNPNLNCNZNINENGNUNFMKMPNOOMPKPWPSPAPGPYPEPHPNPLPTPRQARERORURWBLSHKNLCMFPMVCWSSMSTSASNRSSCSL"
    "SGSXSKSISBSOZAGSSSESLKSDSRSJSECHSYTWTJTZTHTLTGTKTOTTTNTRTMTCTVUGUAAEGBUSUMUYUZVUVEVNVGVIWFEHYEZMZW";
// Catches a missing or extra entry but not a changed order, which must follow the enumeration.
static_assert(kCodes.size() == 2 * kCountryCount);

} // namespace

std::string_view NameOf(CountryCode code) {
    if (code == CountryCode::NONE)
        return "NONE";
    // Value 2 starts at character 4 and gives "AL"; values out of range give an empty text.
    return int(code) >= 0 && int(code) < kCountryCount ? kCodes.substr(2 * std::size_t(code), 2) : "";
}

std::optional<CountryCode> CountryNamed(std::string_view name) {
    for (int code = 0; code <= kCountryCount; ++code) {
        if (NameOf(CountryCode(code)) == name)
            return CountryCode(code);
    }
    return std::nullopt;
}

} // namespace tb
