#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

/// JSON as the player's files hold it. These files may be damaged, so nothing here throws.
namespace tb::JsonText {

/// Nothing unless the text is one whole object. A number that no double can hold is read as null.
std::optional<nlohmann::ordered_json> ParseObject(std::string_view text);
std::string Print(const nlohmann::ordered_json& value, int indent = -1);
/// Prints as 0.1, not as 0.10000000149, and still reads back as the same float.
nlohmann::ordered_json Number(float value);

} // namespace tb::JsonText
