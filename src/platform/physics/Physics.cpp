/*
 * Answers ray and sphere queries in two stages. The physics system first flushes pending changes
 * and lists the colliders whose bounds qualify; each of these is then filtered by layer and
 * trigger and measured against its exact shape. The stored shapes are current only because that
 * listing call comes first.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsSystem.h"

namespace tb::Physics {
namespace {

bool Counts(const Collider& collider, LayerMask layers, Triggers triggers) {
    return layers.Has(collider.Owner().Layer()) && (triggers == Triggers::Hit || !collider.IsTrigger());
}

bool Reaches(const Collider& collider, Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    // The distance is negative inside a shape, so a sphere lying wholly within a collider reaches
    // it too.
    return Counts(collider, layers, triggers) && PhysicsSystem::ShapeOf(collider).Nearest(center).distance <= radius;
}

} // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // The negated comparison refuses NaN along with zero and negative distances.
    if (unit.direction == Vec3(0) || !(maxDistance > 0))
        return {};
    maxDistance = std::min(maxDistance, 1000.0f);
    std::optional<RayHit> nearest;
    for (Collider* collider : PhysicsSystem::Instance().Along(unit.origin, unit.At(maxDistance))) {
        if (!Counts(*collider, layers, triggers))
            continue;
        if (const auto hit = PhysicsSystem::ShapeOf(*collider).Cast(unit, maxDistance)) {
            nearest = {collider, unit.At(hit->distance), hit->normal, hit->distance};
            // Each hit shortens the reach, so the candidates may come in any order: after a hit at
            // 8, a collider first met at 9 no longer counts, while one at 5 replaces it.
            maxDistance = hit->distance;
        }
    }
    return nearest;
}

bool CheckSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return std::ranges::any_of(
        PhysicsSystem::Instance().Near({center - radius, center + radius}),
        [&](Collider* collider) { return Reaches(*collider, center, radius, layers, triggers); });
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : PhysicsSystem::Instance().Near({center - radius, center + radius})) {
        if (Reaches(*collider, center, radius, layers, triggers))
            found.emplace_back(collider);
    }
    return found;
}

} // namespace tb::Physics
