#pragma once

namespace tb {

enum class Quality {
    Low,    // light worked out at the corners of triangles: made for software renderers
    Medium, // light for every pixel, reflections, and smoothed edges on a graphics card
    High,   // also the sun's shadows, and smoothed edges anywhere
};

inline constexpr int kQualityLevels = 3;

Quality CurrentQuality();
void SetQuality(Quality quality);

} // namespace tb
