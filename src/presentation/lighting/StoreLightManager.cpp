/*
 * Keeps one on/off flag for the store's lamps and pushes it to them on start, on each change and
 * as a lamp is added.
 */
#include "presentation/lighting/StoreLightManager.h"

#include "management/day/DayCycleManager.h"
#include "world/fixtures/InteriorSpotLight.h"

namespace tb {

void StoreLightManager::Start() {
    DayCycleManager::Instance()->OnStartedNewDay.Connect(this, &StoreLightManager::OnStartedNewDay);
    UpdateLamps();
}

void StoreLightManager::SetTurnOn(bool on) {
    // The exchange stores the new state and yields the old one, so repeating a state raises no
    // signal.
    if (std::exchange(m_IsOn, on) == on)
        return;
    UpdateLamps();
    onChanged.Raise(on);
}

void StoreLightManager::AddLight(Ref<InteriorSpotLight> light) {
    light->Owner().SetParent(Owner());
    m_InteriorLights.push_back(light);
    light->SetTurnOn(m_IsOn);
}

void StoreLightManager::UpdateLamps() {
    for (const Ref<InteriorSpotLight>& light : m_InteriorLights)
        light->SetTurnOn(m_IsOn);
}

} // namespace tb
