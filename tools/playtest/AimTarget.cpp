/*
 * Finds where to look so that the game's own ray meets an object or a bare spot. Construction
 * picks the layers and reach of that ray and spreads sample points through the running colliders;
 * PointSeenFrom then tries the points in order from an eye, casting a ray at each and at slight
 * deviations from it. Layers and reach are fixed at construction, so a target must be built anew
 * once the player's mode changes.
 */
#include "playtest/AimTarget.h"

#include "world/boxes/BoxInteraction.h"
#include "world/interaction/PlayerInteraction.h"

#include <fmt/core.h>

namespace tb {
namespace {

// Checked before each collider, not each point: seven colliders of 27 points give 189, so an
// eighth still goes in and makes 216.
constexpr std::size_t kMostPoints = 200;
constexpr float kInset = 0.75f;   // of the way from a collider's centre to its faces
constexpr float kWobble = 0.004f; // radians by which the aim may be off and must still hit

} // namespace

AimTarget::AimTarget(Vec3 point)
    : m_Name(fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z)), m_Points{point},
      m_Reach(PlayerInteraction::Instance()->m_InteractionDistance) {}

AimTarget::AimTarget(Object& object) : AimTarget(object.Position()) {
    m_Name = object.Path();
    std::vector<Ref<Collider>> colliders = object.GetAllInChildren<Collider>();
    // With no running collider left, the position stays the only point and m_Object stays empty,
    // so IsHitBy treats the object as a bare point.
    std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider->IsRunning(); });
    if (colliders.empty())
        return;

    m_Object = object;
    if (object.Get<IInteractable>())
        m_Interactable = PlayerInteraction::InteractableOf(object);
    // The first collider's layer decides the mask, and colliders outside it add no points. The
    // first is itself always inside, so m_Points cannot end up empty, which Center() relies on.
    ChooseRay(colliders.front()->Owner().Layer());
    m_Points.clear();
    for (const Ref<Collider>& collider : colliders) {
        if (m_Points.size() < kMostPoints && m_Layers.Has(collider->Owner().Layer()))
            std::ranges::copy(PointsIn(*collider), std::back_inserter(m_Points));
    }
}

void AimTarget::ChooseRay(Layer layer) {
    const PlayerInteraction& player = *PlayerInteraction::Instance();
    const BoxInteraction& boxMode = *player.Get<BoxInteraction>();
    const bool isBoxTarget = layer != Layer::Default && boxMode.m_BoxInteractionLayer.Has(layer);
    // A layer that is in both masks goes to the box ray only while box mode is enabled.
    if (isBoxTarget && (boxMode.Enabled() || !player.m_InteractableLayer.Has(layer))) {
        m_Layers = boxMode.m_BoxInteractionLayer;
        m_Reach = boxMode.m_MaxRaycastDistance;
    } else {
        m_Layers =
            player.m_InteractableLayer.Has(layer) ? player.m_InteractableLayer : LayerMask{Layer::Default, layer};
    }
}

std::vector<Vec3> AimTarget::PointsIn(const Collider& collider) {
    std::vector<Vec3> points;
    const Shape shape = collider.WorldShape();
    // Zero leads on each axis, so the first of the 27 points is the centre.
    for (float x : {0, -1, 1}) {
        for (float z : {0, -1, 1}) {
            for (float y : {0, 1, -1})
                points.push_back(shape.center + shape.rotation * (shape.half * Vec3(x, y, z) * kInset));
        }
    }
    return points;
}

float AimTarget::GroundDistance(Vec3 from) const {
    float nearest = SquaredLength(Flat(Center() - from));
    for (Vec3 point : m_Points)
        nearest = std::min(nearest, SquaredLength(Flat(point - from)));
    return std::sqrt(nearest);
}

bool AimTarget::IsHitBy(const Ray& ray, float distanceToPoint, float within) const {
    // A bare point has nothing to hit, so it counts as seen when the way there is free. The last
    // 0.2 is left out, or the floor it lies on would block it.
    if (!m_Object)
        return distanceToPoint <= within && !Physics::Raycast(ray, distanceToPoint - 0.2f, m_Layers);
    const std::optional<RayHit> hit = Physics::Raycast(ray, within, m_Layers);
    if (!hit)
        return false;
    const Object& object = hit->collider->Owner();
    return m_Interactable ? PlayerInteraction::InteractableOf(object) == m_Interactable : object.IsWithin(*m_Object);
}

std::optional<Vec3> AimTarget::PointSeenFrom(Vec3 eye, float within) const {
    for (Vec3 point : m_Points) {
        const Quat look = LookRotation(point - eye);
        const auto hits = [&](Vec2 off) {
            return IsHitBy({eye, Normalized(look * Vec3(off * kWobble, 1))}, glm::distance(eye, point), within);
        };
        if (hits({0, 0}) && hits({1, 1}) && hits({-1, 1}) && hits({1, -1}) && hits({-1, -1}))
            return point;
    }
    return std::nullopt;
}

} // namespace tb
