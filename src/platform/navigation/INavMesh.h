#pragma once

#include "platform/core/Math.h"

#include <array>
#include <span>
#include <vector>

namespace tb {

/// What the navigation library does for the engine. The ground is flat: points are (x, z).
class INavMesh {
public:
    using Footprint = std::array<Vec2, 4>; // convex, corner after corner

    static constexpr float kWalkerRadius = 0.3f;

    virtual ~INavMesh() = default;

    /// Builds anew the tiles that touch any of the changed areas.
    virtual void Rebuild(std::span<const Rect> changed, std::span<const Footprint> ground,
                         std::span<const Footprint> obstacles) = 0;
    /// The corners from the walkable point nearest to `from` to the reachable point nearest to `to`; none off the mesh.
    virtual void FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& corners) = 0;
    /// How far a walker gets on a straight step.
    virtual Vec2 Slide(Vec2 from, Vec2 to) = 0;
};

} // namespace tb
