#pragma once

#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"

namespace tb {

class Collider;
class RigidBody;

/// Implement it on a component beside a trigger, or beside the rigid body above one. While that component is running,
/// it hears of the solid colliders (and the triggers on `Layer::Placement`) that the trigger overlaps by more than a
/// touch: also of those already there, and of the end when either side is disabled. Each running listener costs a test
/// per physics step, so disable it while it has no use for them.
class IOverlapListener {
public:
    virtual ~IOverlapListener() = default;
    virtual void OnOverlapBegin(Ref<Collider> other) = 0;
    virtual void OnOverlapEnd(Ref<Collider> other) = 0;
};

/// A volume that follows its object's pose and scale. Its layer and tag are the object's.
class Collider : public Component {
public:
    bool IsTrigger() const { return m_Trigger; }
    /// A trigger stops nothing, but rays hit it.
    Collider& SetTrigger(bool trigger);

    /// In the object's own space.
    Vec3 Center() const { return m_Center; }
    Vec3 Size() const { return m_Size; }
    void SetCenter(Vec3 center);
    void SetSize(Vec3 size);

    Shape WorldShape() const;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }

protected:
    Collider(Shape::Kind kind, Vec3 size, Vec3 center) : m_Kind(kind), m_Size(size), m_Center(center) {}

private:
    friend class PhysicsSystem;
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkStale(); }
    void MarkStale();

    Shape::Kind m_Kind;
    Vec3 m_Size;
    Vec3 m_Center;
    bool m_Trigger = false;

    // As the physics world holds it.
    int m_Body = -1;
    Shape m_Shape;
    bool m_Dynamic = false;
    bool m_Stale = false;
    bool m_Reshaped = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size, Vec3 center = {}) : Collider(Shape::Kind::Box, size, center) {}
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = {}) : Collider(Shape::Kind::Sphere, Vec3(2 * radius), center) {}
};

/// Upright; the height includes the round ends.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = {})
        : Collider(Shape::Kind::Capsule, {2 * radius, height, 2 * radius}, center) {}
};

} // namespace tb
