#pragma once

#include <optional>
#include <string_view>

/// How the texts of the remote configuration read as other types. Nothing when a text does not parse.
namespace tb::RemoteValue {

/// In any letter case: 1, true, t, yes, y, on; or 0, false, f, no, n, off and the empty text.
std::optional<bool> AsBool(std::string_view text);
/// Decimal, with a sign and white space around it allowed.
std::optional<int> AsInt(std::string_view text);
/// The same, with a decimal point, commas between groups and an exponent. Always finite.
std::optional<float> AsFloat(std::string_view text);

} // namespace tb::RemoteValue
