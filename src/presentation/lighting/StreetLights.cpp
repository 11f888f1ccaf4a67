/*
 * Checks the clock on full hours and, once the set hour is reached, gives each lamp its own
 * delayed switch-on, until a new day cancels what is pending and darkens them.
 */
#include "presentation/lighting/StreetLights.h"

#include "management/day/DayCycleManager.h"
#include "platform/core/Random.h"
#include "platform/drawing/Lamp.h"

namespace tb {

void StreetLights::Start() {
    m_Lights = m_StreetLights->GetAllInChildren<Lamp>(Inactive::Include);
    DayCycleManager& clock = *DayCycleManager::Instance();
    clock.OnFullHour.Connect(this, &StreetLights::CheckTime);
    clock.OnStartedNewDay.Connect(this, &StreetLights::TurnOffLights);
    clock.OnDisabled.Connect(this, &StreetLights::OnDayCycleDisabled);
}

void StreetLights::OnDayCycleDisabled() {
    DayCycleManager& clock = *DayCycleManager::Instance();
    for (Signal<>* event : {&clock.OnFullHour, &clock.OnStartedNewDay, &clock.OnDisabled})
        event->Disconnect(this);
}

void StreetLights::CheckTime() {
    // The flag keeps later full hours from scheduling the lamps again.
    if (!m_LightsOn && DayCycleManager::Instance()->HasReached(m_HourToTurningOnLights, m_AM))
        TurnOnLights();
}

void StreetLights::TurnOnLights() {
    m_LightsOn = true;
    for (const Ref<Lamp>& light : m_Lights) {
        // Each delay counts from this call, not from the previous lamp: with 0.5 to 3, the last is
        // due within 3 seconds.
        const float delay = Random::Range(m_RandomTimeBetweenLights.x, m_RandomTimeBetweenLights.y);
        m_Delays.push_back(AfterReal(delay, [light] { light->Owner().SetActive(true); }));
    }
}

void StreetLights::TurnOffLights() {
    m_LightsOn = false;
    // Killed first, or a pending delay would relight its lamp after the loop below.
    for (const Tween& delay : std::exchange(m_Delays, {}))
        delay.Kill();
    for (const Ref<Lamp>& light : m_Lights)
        light->Owner().SetActive(false);
}

} // namespace tb
