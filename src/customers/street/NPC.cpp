#include "customers/street/NPC.h"

#include "customers/Walking.h"
#include "customers/street/WaypointNavigator.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"

namespace tb {

void NPC::SetSpeed(float speed) { m_Agent->m_Speed = speed; }

void NPC::Update() { m_Animator->SetFloat("Speed", glm::length(m_Agent->Velocity())); }

Routine NPC::MoveTo(Vec3 target) {
    const long setOut = Time::FrameCount();
    co_await WalkTo(m_Agent, target, m_RotationSmoothness);
    if (Time::FrameCount() == setOut) // walled in, it would reach one waypoint after another without end
        co_await NextFrame();
    m_WaypointNavigator->ReachedWaypoint();
}

} // namespace tb
