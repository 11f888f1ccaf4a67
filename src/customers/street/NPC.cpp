#include "customers/street/NPC.h"

#include "customers/Walking.h"
#include "customers/street/WaypointNavigator.h"
#include "platform/animation/Animator.h"

namespace tb {

void NPC::SetSpeed(float speed) { m_Agent->m_Speed = speed; }

void NPC::Update() { m_Animator->SetFloat("Speed", glm::length(m_Agent->Velocity())); }

Routine NPC::MoveTo(Vec3 target) {
    co_await WalkTo(m_Agent, target, m_RotationSmoothness);
    m_WaypointNavigator->ReachedWaypoint();
}

} // namespace tb
