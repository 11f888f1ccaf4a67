#pragma once

#include "platform/core/Math.h"

// Variety for generated art. It is the same in every run and leaves the game's random source alone.
namespace tb {

/// In 0..1.
inline float Scatter(int x, int y = 0) {
    std::uint32_t bits = std::uint32_t(x) * 0x9E3779B1u + std::uint32_t(y) * 0x85EBCA77u + 0x165667B1u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return float(bits >> 8) / float(1 << 24);
}

/// Smooth, in 0..1, with that many cells across the unit square, at whose edges it repeats.
inline float TilingNoise(Vec2 point, int cells) {
    const Vec2 scaled = glm::fract(point) * float(cells);
    const glm::ivec2 cell = scaled;
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(scaled));
    const auto at = [&](int x, int y) { return Scatter((cell.x + x) % cells + cells * 131, (cell.y + y) % cells); };
    return Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
}

} // namespace tb
