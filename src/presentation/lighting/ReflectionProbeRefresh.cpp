/*
 * Renders the reflection probe again at each new day and, from a set hour on, at a fixed interval.
 * The clock's hourly signal raises a flag, and the physics step acts on it.
 */
#include "presentation/lighting/ReflectionProbeRefresh.h"

#include "management/day/DayCycleManager.h"
#include "platform/core/Time.h"
#include "platform/drawing/ReflectionProbe.h"

namespace tb {

void ReflectionProbeRefresh::OnCreate() { m_ReflectionProbe = Get<ReflectionProbe>(); }

void ReflectionProbeRefresh::Start() {
    DayCycleManager& clock = *DayCycleManager::Instance();
    clock.OnFullHour.Connect(this, &ReflectionProbeRefresh::CheckTime);
    clock.OnStartedNewDay.Connect(this, &ReflectionProbeRefresh::RefreshProbe);
    clock.OnDisabled.Connect(this, &ReflectionProbeRefresh::OnDayCycleDisabled);
}

void ReflectionProbeRefresh::OnDayCycleDisabled() {
    DayCycleManager& clock = *DayCycleManager::Instance();
    for (Signal<>* event : {&clock.OnFullHour, &clock.OnStartedNewDay, &clock.OnDisabled})
        event->Disconnect(this);
}

void ReflectionProbeRefresh::CheckTime() {
    const DayCycleManager& clock = *DayCycleManager::Instance();
    // With the defaults this matches 4 PM. The flag stays set from then on.
    if (clock.CurrentHour() == m_HourToStartRefreshing && clock.AM() == m_AM)
        m_Refresh = true;
}

void ReflectionProbeRefresh::PhysicsStep() {
    // With a rate of 5, a refresh at 100 s allows the next at 105 s. The new-day refresh does not
    // restart this interval.
    if (!m_Refresh || Time::Now() - m_LastRefreshTime < m_RefreshRate)
        return;
    m_LastRefreshTime = Time::Now();
    RefreshProbe();
}

void ReflectionProbeRefresh::RefreshProbe() { m_ReflectionProbe->RenderProbe(); }

} // namespace tb
