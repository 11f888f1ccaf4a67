/*
 * Carries changes both ways between the colliders and the physics backend. Changed colliders wait
 * in a list until a flush moves or rebuilds their bodies, and every query flushes first. A step
 * flushes, simulates, writes the poses of moved bodies back to their objects, and only then
 * updates the overlaps, so that listeners hear about the new poses.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/RigidBody.h"

namespace tb {
namespace {

bool IsPerson(const Object& object) { return object.Layer() == Layer::Player || object.Layer() == Layer::Character; }

bool IsFinite(const Shape& shape) {
    // One sum is enough: no term can be negative, so infinities cannot cancel out, and a NaN in
    // any part carries through.
    return std::isfinite(SquaredLength(shape.center) + SquaredLength(shape.half) + glm::length(shape.rotation));
}

} // namespace

void PhysicsSystem::StepPhysics(float seconds) {
    Flush();
    m_Moved.clear();
    m_Backend->Step(seconds, m_Moved);
    for (const IPhysicsBackend::Motion& motion : m_Moved)
        Follow(motion);
    m_Overlaps.Update(*this);
}

void PhysicsSystem::Follow(const IPhysicsBackend::Motion& motion) {
    Collider& collider = *motion.collider;
    Object& object = collider.Owner();
    collider.m_Stale = true; // the library made this move, so it need not be told of it
    // The body sits at the collider's center, so the turned and scaled offset is taken off to find
    // the object's origin. A body at (0, 5, 0) with offset (0, 1, 0), scale 1 and no rotation puts
    // the object at (0, 4, 0).
    object.SetPose(motion.center - motion.rotation * (collider.m_Center * object.WorldScale()), motion.rotation);
    collider.m_Shape = collider.WorldShape();
    collider.m_Stale = false;
}

void PhysicsSystem::Remove(Collider& collider) {
    // Resetting the index to -1 makes Refresh build a new body if the collider is enabled again.
    if (collider.m_Body >= 0)
        m_Backend->Remove(std::exchange(collider.m_Body, -1));
    collider.m_Dynamic = false;
    m_Overlaps.Forget(collider);
}

void PhysicsSystem::Flush() {
    for (const Ref<Collider>& collider : m_Stale) {
        if (!collider)
            continue;
        // Cleared for disabled colliders as well; otherwise MarkStale would take them for queued
        // when they are enabled again.
        collider->m_Stale = false;
        if (collider->IsRunning())
            Refresh(*collider);
    }
    m_Stale.clear();
}

void PhysicsSystem::Refresh(Collider& collider) {
    const Shape shape = collider.WorldShape();
    // The collider keeps its last finite shape, and its body stays as it was until a later change
    // is flushed.
    if (!IsFinite(shape))
        return;
    const bool resized = SquaredLength(shape.half - collider.m_Shape.half) > 1e-10f;
    collider.m_Shape = shape;
    // The exchange stands first so that the flag is cleared whichever condition holds. Move passes
    // only a pose, so a new size needs a new body.
    if (std::exchange(collider.m_Reshaped, false) || resized || collider.m_Body < 0)
        Rebuild(collider);
    else
        m_Backend->Move(collider.m_Body, shape.center, shape.rotation);
}

void PhysicsSystem::Rebuild(Collider& collider) {
    if (collider.m_Body >= 0)
        m_Backend->Remove(collider.m_Body);

    const Ref<RigidBody> rigid = collider.Owner().GetInParents<RigidBody>();
    // Just the first collider on the rigid body's own object is simulated; colliders on objects
    // below it are not.
    const bool isBody = rigid && rigid->Get<Collider>().Get() == &collider;
    collider.m_Dynamic = isBody && rigid->IsRunning() && !rigid->IsKinematic() && !collider.m_Trigger;

    // A walker would shove boxes through walls, and a body's other colliders would shove the body itself.
    IPhysicsBackend::Body body{&collider, collider.m_Shape};
    body.stopsBodies = !collider.m_Trigger && !IsPerson(collider.Owner()) && (isBody || !rigid);
    if (collider.m_Dynamic) {
        body.mass = rigid->m_Mass;
        body.friction = rigid->m_Friction;
    }
    collider.m_Body = m_Backend->Add(body);
    if (collider.m_Trigger)
        m_Overlaps.Watch(collider);
}

const std::vector<Collider*>& PhysicsSystem::Near(const Bounds& bounds) {
    Flush();
    m_Found.clear();
    m_Backend->FindIn(bounds, m_Found);
    return m_Found;
}

const std::vector<Collider*>& PhysicsSystem::Along(Vec3 from, Vec3 to) {
    Flush();
    m_Found.clear();
    m_Backend->FindAlong(from, to, m_Found);
    return m_Found;
}

} // namespace tb
