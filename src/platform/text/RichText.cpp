/*
 * Splits tagged text into runs in one pass from left to right. The parser keeps a stack each for
 * size, weight and colour: an opening tag pushes, a closing tag pops, and a new run takes its
 * style from the tops. A tag that cannot be read is refused, and its bracket is then copied like
 * any other character. Stripping reuses the same parse and joins only the text runs.
 */
#include "platform/text/RichText.h"

#include <charconv>

namespace tb {
namespace {

constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 1000;

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"red", Color::Hex(0xF0483E)},
    {"green", Color::Hex(0x3DB654)},
    {"blue", Color::Hex(0x3A8EE6)},
    {"yellow", Color::Hex(0xFFC23D)},
    {"orange", Color::Hex(0xF58A3C)},
    {"purple", Color::Hex(0x8661B5)},
    {"grey", Color::Hex(0x808A94)},
    {"white", kWhite},
    {"black", kBlack},
};

/// What <sprite=n> shows.
constexpr NamedColor kSprites[] = {{"warning", Color::Hex(0xFFB020)}};

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ReadColor(std::string_view value) {
    const auto named = std::ranges::find(kNamedColors, value, &NamedColor::name);
    return named != std::end(kNamedColors) ? named->color : Color::Parse(value);
}

std::optional<float> ReadSize(std::string_view value, float base) {
    // from_chars reads a minus sign but no plus, so only the plus is taken off. With a base of 20,
    // "+4" gives 24, "-4" gives 16, "80%" gives 16 and "1.5em" gives 30.
    const bool relative = Take(value, "+") || value.starts_with('-');
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const std::string_view unit = value.substr(std::size_t(end - value.data()));
    // from_chars also accepts "inf" and "nan", which have no use as a size.
    if (error != std::errc() || !std::isfinite(number))
        return {};
    if (unit == "%")
        number *= base / 100;
    else if (unit == "em")
        number *= base;
    else if (!unit.empty())
        return {};
    return std::clamp(relative ? base + number : number, kSmallestSize, kLargestSize);
}

class Parser {
public:
    Parser(float baseSize, bool bold) : m_Sizes{baseSize}, m_Bold{bold} {}

    std::vector<TextRun> Parse(std::string_view text) {
        while (m_At < text.size()) {
            // The search stops at another "<" too, so in "1 < 2 <b>" the first bracket is plain
            // text and the tag still counts.
            const std::size_t close = text[m_At] == '<' ? text.find_first_of("<>", m_At + 1) : text.npos;
            if (close != text.npos && text[close] == '>' && ApplyTag(text.substr(m_At + 1, close - m_At - 1))) {
                m_At = close + 1;
                // The next character must start a new run, as the style may have changed or a
                // picture may stand between.
                m_Continues = false;
                continue;
            }
            if (!std::exchange(m_Continues, true))
                Add(TextRun::Kind::Text, {});
            m_Runs.back().text += text[m_At++];
        }
        return std::move(m_Runs);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "b")
            return Push(m_Bold, std::optional(true));
        if (tag == "/b")
            return Pop(m_Bold);
        if (tag == "/color")
            return Pop(m_Colors);
        if (tag == "/size")
            return Pop(m_Sizes);
        if (tag == "br")
            return Add(TextRun::Kind::Text, "\n");
        if (Take(tag, "color="))
            return Push(m_Colors, ReadColor(Unquoted(tag)));
        // Relative sizes count from the base, not from the enclosing tag: 80% inside <size=40> is
        // 16 when the base is 20.
        if (Take(tag, "size="))
            return Push(m_Sizes, ReadSize(Unquoted(tag), m_Sizes.front()));
        if (Take(tag, "sprite name="))
            return Add(TextRun::Kind::KeyCap, Unquoted(tag));
        if (Take(tag, "icon="))
            return Add(TextRun::Kind::Icon, Unquoted(tag));
        return Take(tag, "sprite=") && AddSprite(tag);
    }

    bool AddSprite(std::string_view number) {
        std::size_t index = 0;
        // The number must fill the whole value and lie within the table; as the type is unsigned,
        // "-1" is refused too.
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
        if (error != std::errc() || end != number.data() + number.size() || index >= std::size(kSprites))
            return false;
        Add(TextRun::Kind::Icon, kSprites[index].name);
        m_Runs.back().color = kSprites[index].color;
        return true;
    }

    bool Add(TextRun::Kind kind, std::string_view text) {
        // While a tag is applied, `m_At` is still at its opening bracket, so that is the source of
        // a picture or a <br>.
        m_Runs.push_back({kind, std::string(text), m_At, m_Sizes.back(), m_Bold.back(), m_Colors.back()});
        return true;
    }

    template <class Stack, class T> static bool Push(Stack& stack, std::optional<T> value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing open is dropped.
    template <class Stack> static bool Pop(Stack& stack) {
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }

    std::vector<TextRun> m_Runs;
    // The bottom entry of each stack is the text's own style and is never popped, so `front` and
    // `back` are valid throughout.
    std::vector<float> m_Sizes;
    std::vector<bool> m_Bold;
    std::vector<std::optional<Color>> m_Colors{std::nullopt};
    std::size_t m_At = 0;
    bool m_Continues = false;
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, bool bold) {
    return Parser(baseSize, bold).Parse(text);
}

std::string StripTags(std::string_view text) {
    std::string plain;
    // Any size will do, since only the characters are kept; a <br> stays as a line feed.
    for (const TextRun& run : ParseRichText(text, 1)) {
        if (run.kind == TextRun::Kind::Text)
            plain += run.text;
    }
    return plain;
}

} // namespace tb
