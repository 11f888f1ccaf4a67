#pragma once

#include "platform/physics/Collider.h"

namespace tb {

/// Lets the first collider of its object fall and be pushed, while that is solid and the body is not kinematic. Setting
/// the object's pose puts the body there. It takes one step in each frame at 60 frames a second, so it needs no
/// interpolation.
class RigidBody final : public Component {
public:
    float m_Mass = 1; // kilograms; keep masses alike, or stacks topple
    float m_Friction = 0.8f;

    bool IsKinematic() const { return m_Kinematic; }
    /// A kinematic body stands still wherever its object is put.
    void SetKinematic(bool kinematic);

    Vec3 Velocity() const;
    /// Also stops any spin.
    void SetVelocity(Vec3 velocity);
    void AddImpulse(Vec3 impulse) { SetVelocity(Velocity() + impulse / m_Mass); }
    bool IsSleeping() const;

private:
    friend class PhysicsSystem;

    void OnEnable() override { Reshape(); }
    void OnDisable() override { Reshape(); }
    void Reshape();
    /// -1 while it is not free to move.
    int FreeBody() const;

    bool m_Kinematic = false;
};

} // namespace tb
