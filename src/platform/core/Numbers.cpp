/*
 * Rounds money and turns values into text with fixed spellings for the special cases.
 */
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <cmath>

namespace tb {

// 0.125 scales to 12.5, which goes to the even 12 and gives 0.12.
float RoundToCents(float amount) { return float(std::nearbyint(double(amount) * 100) / 100); }

std::string ToText(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also equals 0, so it reads "0" and not "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string ToText(bool value) { return value ? "True" : "False"; }

} // namespace tb
