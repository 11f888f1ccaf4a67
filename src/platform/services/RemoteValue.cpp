/*
 * Reads configuration texts as booleans, integers and floats, with an empty optional for a text
 * that none of the accepted forms covers.
 */
#include "platform/services/RemoteValue.h"

#include "platform/core/Parse.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tb::RemoteValue {
namespace {

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [text](std::string_view word) {
        // Only `text` is lowered, so the words must be given in lower case.
        return std::ranges::equal(word, text, {}, {}, [](unsigned char c) { return std::tolower(c); });
    });
}

} // namespace

std::optional<bool> AsBool(std::string_view text) {
    if (IsOneOf(text, {"1", "true", "t", "yes", "y", "on"}))
        return true;
    if (IsOneOf(text, {"0", "false", "f", "no", "n", "off", ""}))
        return false;
    return {};
}

std::optional<int> AsInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> AsFloat(std::string_view text) {
    // Commas go only from the part before the point or exponent: "1,234.5" is parsed as "1234.5",
    // while "1.2,3" keeps its comma.
    const std::size_t wholeLength = std::min(text.find_first_of(".eE"), text.size());
    std::string whole(text.substr(0, wholeLength));
    std::erase(whole, ',');
    const std::optional<float> number = Parse<float>(whole.append(text.substr(wholeLength)));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

} // namespace tb::RemoteValue
