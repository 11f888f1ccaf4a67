/*
 * Steers the backend body that belongs to the first collider on the same object. Changes of state
 * mark that collider for a rebuild, and velocity and sleep calls flush first, so they see a body
 * that was enabled just before.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsSystem.h"

namespace tb {

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(m_Kinematic, kinematic) != kinematic)
        Reshape();
}

void RigidBody::Reshape() {
    if (const Ref<Collider> collider = Get<Collider>()) {
        // Mass and friction are handed over only when a body is added, so a rebuild is forced even
        // though the shape is unchanged.
        collider->m_Reshaped = true;
        collider->MarkStale();
    }
}

int RigidBody::FreeBody() const {
    PhysicsSystem::Instance().Flush();
    const Ref<Collider> collider = Get<Collider>();
    return collider && collider->m_Dynamic ? collider->m_Body : -1;
}

Vec3 RigidBody::Velocity() const {
    const int body = FreeBody();
    return body < 0 ? Vec3(0) : PhysicsSystem::Instance().Backend().Velocity(body);
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (const int body = FreeBody(); body >= 0)
        PhysicsSystem::Instance().Backend().SetVelocity(body, velocity);
}

bool RigidBody::IsSleeping() const {
    const int body = FreeBody();
    return body < 0 || PhysicsSystem::Instance().Backend().IsSleeping(body);
}

} // namespace tb
