#pragma once

#include "platform/physics/Collider.h"

namespace tb {

/// A capsule standing on its object's origin, swept through the world and sliding along what it meets. It pushes
/// nothing, and works itself out of whatever is put on it.
class CharacterController final : public CapsuleCollider {
public:
    CharacterController(float radius, float height) : CapsuleCollider(radius, height, {0, height / 2, 0}) {}

    /// People do not block: they do not steer round the player, and would press them through a wall.
    LayerMask m_Blockers =
        LayerMask::All().Without({Layer::Character, Layer::IgnoreRaycast, Layer::Product, Layer::Money});
    float m_SlopeLimit = 45; // degrees; it also decides how high an edge the round foot climbs

    void Move(Vec3 motion);
    /// What the last move achieved, per second of game time.
    Vec3 Velocity() const { return m_Velocity; }
    /// The last move ended on something to stand on.
    bool IsGrounded() const { return m_Grounded; }

private:
    Vec3 Separate(Vec3 feet, const std::vector<Collider*>& near);
    Shape::Surface GapTo(const Shape& shape, Vec3 feet) const;

    Vec3 m_Velocity;
    bool m_Grounded = false;
};

} // namespace tb
