/*
 * Holds a colour as four floats and derives new ones without changing it. Lighter and Darker are
 * mixes towards white and black that keep the alpha. The arithmetic here does not clamp, so
 * amounts outside 0..1 can push channels out of range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tb {

/// sRGB with straight alpha, each channel in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than the mask, so 0xFF8000 splits into 255, 128 and 0. Bits above
        // the low 24 are ignored.
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mix(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color Lighter(float amount) const { return Mix({1, 1, 1, a}, amount); }
    constexpr Color Darker(float amount) const { return Mix({0, 0, 0, a}, amount); }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    /// "RRGGBB" and "RRGGBBAA", in upper case.
    std::string ToHexRGB() const;
    std::string ToHexRGBA() const;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Its channels are black, so a mix from it to white passes through half-transparent grey.
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace tb
