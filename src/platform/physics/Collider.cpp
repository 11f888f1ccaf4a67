/*
 * Tracks changes to a collider's volume and hands it to the physics system, which pulls the new
 * world shape at its next flush. Setters and pose changes meet in MarkStale, which queues the
 * collider at most once; disabling bypasses the queue and removes the body at once.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsSystem.h"

namespace tb {

Collider& Collider::SetTrigger(bool trigger) {
    if (std::exchange(m_Trigger, trigger) == trigger)
        return *this;
    m_Reshaped = true;
    MarkStale();
    if (!trigger && IsRunning())
        PhysicsSystem::Instance().Overlaps().Unwatch(*this);
    return *this;
}

void Collider::SetCenter(Vec3 center) {
    m_Center = center;
    MarkStale();
}

void Collider::SetSize(Vec3 size) {
    m_Size = size;
    MarkStale();
}

Shape Collider::WorldShape() const {
    constexpr float kThinnest = 0.0005f; // an object may be scaled to nothing
    Vec3 half = glm::max(glm::abs(m_Size * Owner().WorldScale()) * 0.5f, kThinnest);
    if (m_Kind != Shape::Kind::Box) {
        // Round kinds keep a circular cross-section by taking the wider side. Half extents (1, 5,
        // 2) become (2, 2, 2) for a sphere and (2, 5, 2) for a capsule.
        half.x = half.z = std::max(half.x, half.z);
        half.y = m_Kind == Shape::Kind::Sphere ? half.x : std::max(half.x, half.y);
    }
    return {m_Kind, half, Owner().ToWorld(m_Center), Owner().Rotation()};
}

void Collider::OnEnable() {
    WatchPose();
    MarkStale();
}

void Collider::OnDisable() { PhysicsSystem::Instance().Remove(*this); }

void Collider::MarkStale() {
    if (IsRunning() && !std::exchange(m_Stale, true))
        PhysicsSystem::Instance().NoteStale(*this);
}

} // namespace tb
