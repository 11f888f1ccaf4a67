/*
 * Combines, inverts and bounds affine transforms.
 */
#include "platform/ui/UiGeometry.h"

namespace tb {

Affine Affine::operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
}

Vec2 Affine::Undo(Vec2 point) const {
    const Vec2 moved = point - origin;
    // Inverts the two axes by their determinant, which must not be zero.
    return Vec2(moved.x * y.y - moved.y * y.x, moved.y * x.x - moved.x * x.y) / (x.x * y.y - x.y * y.x);
}

Rect Affine::Around(Rect rect) const {
    const Vec2 center = *this * rect.Center();
    // Absolute axes make the box enclose the rectangle even when it is turned or mirrored.
    const Vec2 reach = (glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y) * 0.5f;
    return {center - reach, center + reach};
}

} // namespace tb
