/*
 * Packs a float colour into four bytes and unpacks it again, limiting each channel to 0..1 on the
 * way in.
 */
#pragma once

#include "platform/core/Color.h"

#include <algorithm>

namespace tb {

/// A colour packed for pixels and vertices.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Rgba() = default;
    constexpr Rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Rgba(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Rgba&) const = default;

    static constexpr std::uint8_t Byte(float channel) {
        // Adding 0.5 before the cut rounds to the nearest: 0.5 gives 128, and 2.0 is clamped to
        // 255.
        return std::uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
    }
};

} // namespace tb
