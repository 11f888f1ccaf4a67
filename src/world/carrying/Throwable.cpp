/*
 * Throws by a single impulse, the sum of a push along the given direction and a lift along world
 * up.
 */
#include "world/carrying/Throwable.h"

#include "platform/physics/RigidBody.h"

namespace tb {

void Throwable::OnCreate() { m_Rigidbody = Get<RigidBody>(); }

void Throwable::Throw(Vec3 direction) { m_Rigidbody->AddImpulse(direction * m_ForceForwards + kUp * m_ForceUpwards); }

} // namespace tb
