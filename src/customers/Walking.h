#pragma once

#include "platform/navigation/NavAgent.h"

namespace tb {

/// Ends on arrival. On the way the walker turns along its path, by this blend per second.
inline Routine WalkTo(Ref<NavAgent> agent, Vec3 target, float rotationSmoothness) {
    agent->m_TurnRate = rotationSmoothness;
    agent->SetDestination(target);
    while (!agent->HasArrived())
        co_await NextFrame();
}

} // namespace tb
