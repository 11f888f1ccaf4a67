#pragma once

#include "playtest/AimTarget.h"

#include <unordered_map>

namespace tb {

class CharacterController;

/// Finds a way on foot to a spot from which a target can be aimed at. It searches a grid against the colliders, and not
/// the navigation mesh, because loose boxes stop the player but not the people who walk the mesh.
class RoutePlanner {
public:
    /// `margin` is the room, in metres, to leave round the capsule.
    RoutePlanner(const CharacterController& body, float eyeHeight, float margin);

    /// The corners of the way, ending at the spot; nothing when there is none.
    /// The target must stay in sight from `leeway` metres to either side of it.
    std::optional<std::vector<Vec3>> Plan(const AimTarget& target, float within, float leeway);

private:
    using Cell = glm::ivec2; // counted from where the player stands

    struct Node {
        bool free = false;
        bool closed = false;
        float cost = INFINITY;
        Cell from;
    };

    Node& At(Cell cell);
    Vec3 PositionOf(Cell cell) const;
    bool Fits(Vec3 feet) const;
    bool IsGoodSpot(Vec3 feet, const AimTarget& target, float within, float leeway) const;
    bool IsClear(Vec3 from, Vec3 to) const;
    std::vector<Vec3> CornersTo(Cell goal);

    const CharacterController& m_Body;
    Vec3 m_Origin;
    float m_EyeHeight;
    float m_Radius;
    std::unordered_map<std::uint32_t, Node> m_Nodes;
};

} // namespace tb
