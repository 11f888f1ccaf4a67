#pragma once

namespace tb {

enum class Quality {
    Low,    // light worked out at the corners of triangles: made for software renderers
    Medium, // light for every pixel, reflections, smoothed edges
    High,   // also the sun's shadows
};

inline constexpr int kQualityLevels = 3;

Quality CurrentQuality();
void SetQuality(Quality quality);

} // namespace tb
