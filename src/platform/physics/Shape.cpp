/*
 * Measures distances to boxes, spheres and capsules and casts rays at them. A query is first
 * turned into the shape's own space, where the center is the origin and the axes are aligned, and
 * the resulting normal is turned back. Distances need no conversion, since rotation keeps lengths.
 * A sphere is handled as a capsule whose spine has no length.
 */
#include "platform/physics/Shape.h"

namespace tb {
namespace {

Shape::Surface NearestOnBox(Vec3 half, Vec3 point) {
    const Vec3 outside = point - glm::clamp(point, -half, half);
    if (const float distance = glm::length(outside); distance > 0)
        return {distance, outside / distance};
    // The point is inside, so the face with the least depth is nearest. With half extents of 1,
    // the point (0.9, 0, 0) has depths (0.1, 1, 1), which gives distance -0.1 and a normal along
    // +x.
    const Vec3 depth = half - glm::abs(point);
    const int axis = depth.x < depth.y ? (depth.x < depth.z ? 0 : 2) : (depth.y < depth.z ? 1 : 2);
    Vec3 normal;
    normal[axis] = point[axis] < 0 ? -1 : 1;
    return {-depth[axis], normal};
}

Shape::Surface NearestOnCapsule(Vec3 half, Vec3 point) {
    // Half the length of the straight part: a capsule with half extents (1, 3, 1) has a spine from
    // -2 to 2.
    const float spine = std::max(half.y - half.x, 0.0f);
    const Vec3 away = point - Vec3(0, std::clamp(point.y, -spine, spine), 0);
    const float distance = glm::length(away);
    // A point on the spine has no direction away from it, so a fixed one avoids dividing by zero.
    return {distance - half.x, distance > 0 ? away / distance : kRight};
}

std::optional<Shape::Surface> CastAtBox(Vec3 half, const Ray& ray, float maxDistance) {
    // Keeps the latest entry and the earliest exit over the three pairs of faces. With half
    // extents of 1, a ray from x = -5 along +x enters at 4 and leaves at 6. An entry still
    // negative at the end means that the ray starts inside or the box lies behind it.
    Shape::Surface entry{-1, {}};
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float direction = ray.direction[axis];
        // A ray parallel to a pair of faces never crosses them, so it either misses outright or is
        // not limited by this axis.
        if (std::abs(direction) < 1e-9f) {
            if (std::abs(ray.origin[axis]) > half[axis])
                return {};
            continue;
        }
        const float side = direction > 0 ? -1 : 1;
        exit = std::min(exit, (-side * half[axis] - ray.origin[axis]) / direction);
        if (const float near = (side * half[axis] - ray.origin[axis]) / direction; near > entry.distance) {
            entry = {near, {}};
            entry.normal[axis] = side;
        }
    }
    if (entry.distance < 0 || entry.distance > exit)
        return {};
    return entry;
}

// Advancing by the distance to a convex surface's tangent plane can never step through it.
std::optional<Shape::Surface> CastAtCapsule(Vec3 half, const Ray& ray, float maxDistance) {
    float travelled = 0;
    for (int i = 0; i < 32 && travelled <= maxDistance; ++i) {
        const Shape::Surface nearest = NearestOnCapsule(half, ray.At(travelled));
        const float approach = -glm::dot(nearest.normal, ray.direction);
        // A ray that does not approach the tangent plane cannot reach a convex shape behind it.
        // Only the first step tests for a start inside, because later ones may land slightly below
        // the surface through rounding, and that is a hit.
        if (approach <= 0 || (i == 0 && nearest.distance < 0))
            return {};
        if (nearest.distance < 1e-4f)
            return Shape::Surface{travelled, nearest.normal};
        // At distance 1 with an approach of 0.5, the ray meets the tangent plane after travelling
        // 2.
        travelled += nearest.distance / approach;
    }
    return {};
}

} // namespace

Bounds Shape::WorldBounds() const {
    Mat4 matrix = glm::mat4_cast(rotation);
    matrix[3] = Vec4(center, 1);
    return Bounds{-half, half}.Transformed(matrix);
}

Shape::Surface Shape::Nearest(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Surface surface = kind == Kind::Box ? NearestOnBox(half, local) : NearestOnCapsule(half, local);
    return {surface.distance, rotation * surface.normal};
}

std::optional<Shape::Surface> Shape::Cast(const Ray& ray, float maxDistance) const {
    const Quat inverse = glm::conjugate(rotation);
    const Ray local{inverse * (ray.origin - center), inverse * ray.direction};
    std::optional<Surface> hit =
        kind == Kind::Box ? CastAtBox(half, local, maxDistance) : CastAtCapsule(half, local, maxDistance);
    if (hit)
        hit->normal = rotation * hit->normal;
    return hit;
}

} // namespace tb
