#pragma once

#include <string>

namespace tb {

/// The one way to round money: in double, half to even, back to float.
float RoundToCents(float amount);

/// At most 7 significant digits, in any locale: "2.5", "1E+07", "NaN".
std::string ToText(float value);
/// "True" or "False".
std::string ToText(bool value);
inline std::string ToText(int value) { return std::to_string(value); }

} // namespace tb
