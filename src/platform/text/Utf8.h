#pragma once

#include <string_view>

namespace tb::Utf8 {

inline bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

/// The start of the character after the one at `at`; at most the text's size.
inline std::size_t Next(std::string_view text, std::size_t at) {
    do
        ++at;
    while (at < text.size() && IsContinuation(text[at]));
    return std::min(at, text.size());
}

/// The start of the character before `at`; at least 0.
inline std::size_t Previous(std::string_view text, std::size_t at) {
    while (at > 0 && IsContinuation(text[--at])) {
    }
    return at;
}

/// 0 for an empty text.
inline char32_t First(std::string_view text) {
    if (text.empty())
        return 0;
    const std::size_t length = std::min<std::size_t>(Next(text, 0), 4);
    char32_t character = static_cast<unsigned char>(text[0]) & (length == 1 ? 0xFF : 0x7F >> length);
    for (const char byte : text.substr(1, length - 1))
        character = character << 6 | (byte & 0x3F);
    return character;
}

} // namespace tb::Utf8
