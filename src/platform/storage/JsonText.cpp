/*
 * Reads and prints JSON that may be damaged. `ParseObject` first sends the text through `Tamed`,
 * which cuts it into tokens, limits the nesting and swaps unusable numbers for null, and only then
 * calls the parser. `Number` prepares floats so that `Print` writes them short.
 */
#include "platform/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace tb::JsonText {
namespace {

using Json = nlohmann::ordered_json;

// Copying a value recurses, so a file nested without end could overflow the stack.
constexpr int kDeepestNesting = 64;
constexpr std::string_view kPunctuation = "{}[],: \t\r\n\"";

// Measures the first token of a text that must not be empty. The clamp gives a punctuation mark
// the length 1, and a token that runs to the end the rest of the text.
std::size_t TokenLength(std::string_view text) {
    if (text[0] != '"')
        return std::clamp<std::size_t>(text.find_first_of(kPunctuation), 1, text.size());
    std::size_t end = 1;
    // A backslash takes the next character with it, so an escaped quote does not end the string.
    // That step can pass the end of a cut-off text, hence the `min`.
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return std::min(end + 1, text.size());
}

bool IsUnusableNumber(std::string_view token) {
    // Without an exponent, fewer than 300 characters stay below the largest double, about 1.8e308.
    // A word such as "true" goes on to `from_chars`, fails there and is kept.
    if (token.find_first_of("eEnN") == token.npos && token.size() < 300)
        return false;
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return end == token.data() + token.size() && (error == std::errc::result_out_of_range || !std::isfinite(value));
}

// The parser would give up on the whole text for one "NaN" or "1e999".
std::optional<std::string> Tamed(std::string_view text) {
    std::string tamed;
    tamed.reserve(text.size());
    for (int depth = 0; !text.empty();) {
        const std::string_view token = text.substr(0, TokenLength(text));
        text.remove_prefix(token.size());
        // A brace inside a string does not count, because that token includes its quotes.
        depth += (token == "{" || token == "[") - (token == "}" || token == "]");
        if (depth > kDeepestNesting)
            return std::nullopt;
        tamed += token[0] != '"' && IsUnusableNumber(token) ? "null" : token;
    }
    return tamed;
}

} // namespace

std::optional<Json> ParseObject(std::string_view text) {
    const std::optional<std::string> tamed = Tamed(text);
    if (!tamed)
        return std::nullopt;
    // With exceptions off, a text that does not parse gives a discarded value, which is not an
    // object.
    Json value = Json::parse(*tamed, nullptr, false);
    if (!value.is_object())
        return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string Print(const Json& value, int indent) {
    // Invalid UTF-8 is replaced, as `dump` would throw on it by default.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json Number(float value) {
    char digits[32];
    double shortest = 0;
    // Reads the float's shortest digits as a double. The cast back is compared, and the exact
    // double is the fallback if it differs.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, shortest);
    return float(shortest) == value ? shortest : double(value);
}

} // namespace tb::JsonText
