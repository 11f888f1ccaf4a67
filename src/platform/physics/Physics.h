#pragma once

#include "platform/physics/Collider.h"

namespace tb {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries see every move made so far, and skip disabled colliders.
namespace Physics {

enum class Triggers { Hit, Ignore };

/// The nearest hit. A collider that the ray starts inside is passed over.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers = Triggers::Hit);
bool CheckSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers = Triggers::Ignore);
/// Every collider that reaches into the sphere.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                         Triggers triggers = Triggers::Ignore);

} // namespace Physics
} // namespace tb
