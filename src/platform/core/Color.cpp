/*
 * Converts colours to and from hex text, scaling each channel between 0..1 and a byte.
 */
#include "platform/core/Color.h"

#include "platform/core/Math.h"

#include <fmt/format.h>

#include <charconv>

namespace tb {
namespace {

int Byte(float channel) { return RoundToInt(Clamp01(channel) * 255); }

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return {};
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The digits must reach exactly to the end, so a stray letter, as in "#12G456", gives nothing.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return {};
    // With eight digits the low byte is alpha: "#FF000080" is red with alpha 128/255, about 0.5.
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, float(value & 0xFF) / 255);
}

std::string Color::ToHexRGB() const { return fmt::format("{:02X}{:02X}{:02X}", Byte(r), Byte(g), Byte(b)); }
std::string Color::ToHexRGBA() const { return fmt::format("{}{:02X}", ToHexRGB(), Byte(a)); }

} // namespace tb
