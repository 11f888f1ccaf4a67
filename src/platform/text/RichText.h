#pragma once

#include "platform/core/Color.h"

#include <vector>

namespace tb {

/// A stretch of text in one style, or one inline picture.
struct TextRun {
    enum class Kind { Text, Icon, KeyCap };

    Kind kind = Kind::Text;
    std::string text;       // the characters, the icon's name or the key's legend
    std::size_t source = 0; // its first byte in the tagged text
    float size = 0;
    bool bold = false;
    std::optional<Color> color = {}; // the text's own when empty

    bool operator==(const TextRun&) const = default;
};

/// Understands <b>, <color=#RRGGBB[AA]>, <color=red>, <size=20.5>, <size=80%>, <size=+4>, <size=1.5em> and their
/// closing tags; <br>; <sprite=0> (the warning icon), <sprite name=E> (a key cap) and <icon=shopping_cart>.
/// An unclosed tag runs to the end, and whatever is not a well-formed tag is ordinary text.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, bool bold = false);

/// What a reader sees of it, without the pictures.
std::string StripTags(std::string_view text);

} // namespace tb
