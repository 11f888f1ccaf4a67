#pragma once

#include "platform/core/Math.h"

// The UI measures in canvas units, with x to the right and y down.
namespace tb {

/// As a width or a height: whatever the anchors, the layout group or the content give.
inline constexpr float kAuto = -1;

/// Points of a rectangle, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};
} // namespace Anchor

struct Insets {
    Vec2 min; // left, top
    Vec2 max; // right, bottom

    constexpr Insets(float all = 0) : min(all), max(all) {}
    constexpr Insets(float sides, float ends) : min(sides, ends), max(sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom) : min(left, top), max(right, bottom) {}

    constexpr Vec2 Total() const { return min + max; }
    bool operator==(const Insets&) const = default;
};

/// A flat transformation.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
    Affine operator*(const Affine& inner) const;
    /// Not finite when it flattens everything to a line.
    Vec2 Undo(Vec2 point) const;
    /// The upright rectangle around a transformed one.
    Rect Around(Rect rect) const;
};

/// Has a negative size when they are apart.
inline Rect Intersection(Rect a, Rect b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool HasArea(Rect rect) { return rect.max.x > rect.min.x && rect.max.y > rect.min.y; }
inline Rect Grown(Rect rect, float margin) { return {rect.min - margin, rect.max + margin}; }

} // namespace tb
