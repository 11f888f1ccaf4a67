/*
 * Passes a component's requests on to the current world, which applies enabling, destroys later
 * and runs the routines. Routines are started and stopped under Life(), the same handle that
 * guards delayed calls.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace tb {

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    World::Current().Sync(*this);
}

void Component::Destroy() { World::Current().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Owner->ActiveInHierarchy()) {
        if (!m_Destroyed)
            Log::Warning("A routine cannot start on the inactive object {}", m_Owner->Path());
        return {};
    }
    m_HasRoutines = true;
    return World::Current().Routines().Start(Life(), std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(m_HasRoutines, false))
        World::Current().Routines().StopAll(Life());
}

Tween Component::After(float seconds, std::function<void()> action) {
    // The tween belongs to the owner object, which can outlast this component, so the captured
    // life is tested when the delay ends and the action is skipped if the component is gone.
    return Tween::DelayedCall(*m_Owner, seconds, [life = Life(), action = std::move(action)] {
        if (life.IsAlive())
            action();
    });
}

Tween Component::AfterReal(float seconds, std::function<void()> action) {
    return After(seconds, std::move(action)).OnRealTime();
}

void Component::WatchPose() { m_WatchesPose = m_Owner->m_HasPoseWatchers = true; }

} // namespace tb
