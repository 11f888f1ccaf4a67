#pragma once

#include "platform/physics/Physics.h"

namespace tb {

class IInteractable;

/// Something to put under the aim point, judged by the ray that the game itself would cast for it now.
class AimTarget {
public:
    /// An object without colliders stands for its position.
    explicit AimTarget(Object& object);
    /// A bare point, such as a spot on the floor.
    explicit AimTarget(Vec3 point);

    /// Its centre, then points spread through it.
    static std::vector<Vec3> PointsIn(const Collider& collider);

    Vec3 Center() const { return m_Points.front(); }
    /// How far the game's ray goes.
    float Reach() const { return m_Reach; }
    const std::string& Name() const { return m_Name; }
    /// A point to look at from this eye, such that the ray meets the target within the distance.
    std::optional<Vec3> PointSeenFrom(Vec3 eye, float within) const;
    /// From the nearest of its points, ignoring height.
    float GroundDistance(Vec3 from) const;

private:
    void ChooseRay(Layer layer);
    bool IsHitBy(const Ray& ray, float distanceToPoint, float within) const;

    Ref<Object> m_Object; // empty for a bare point
    Ref<IInteractable> m_Interactable;
    std::string m_Name;
    std::vector<Vec3> m_Points; // the best first
    LayerMask m_Layers = Layer::Default;
    float m_Reach = 0;
};

} // namespace tb
