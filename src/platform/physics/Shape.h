#pragma once

#include "platform/core/Math.h"

#include <optional>

namespace tb {

/// A convex volume in the world.
struct Shape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vec3 half; // half the extent along each own axis; a sphere's or capsule's radius is x, and a capsule stands along y
    Vec3 center;
    Quat rotation;

    struct Surface {
        float distance = 0;
        Vec3 normal; // outwards
    };

    Bounds WorldBounds() const;
    /// The distance from a point to the surface; negative inside.
    Surface Nearest(Vec3 point) const;
    /// Nothing when the ray misses, or starts inside.
    std::optional<Surface> Cast(const Ray& ray, float maxDistance) const;
};

} // namespace tb
