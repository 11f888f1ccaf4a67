#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace tb {

/// Nothing unless the whole text, but for blanks around it and a plus sign, is a number that the type can hold.
template <class Number> std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class Number> Number ParseOrThrow(std::string_view text) {
    if (const std::optional<Number> value = Parse<Number>(text))
        return *value;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a number of the right kind");
}

} // namespace tb
