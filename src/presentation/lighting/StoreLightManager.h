#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

class InteriorSpotLight;

/// Keeps whether the store's lights are on, and has the lamps follow. They count as off when a day starts.
class StoreLightManager final : public SceneSingleton<StoreLightManager> {
public:
    std::vector<Ref<InteriorSpotLight>> m_InteriorLights;
    /// With the new state, whoever changed it.
    Signal<bool> onChanged;

    bool TurnOn() const { return m_IsOn; }
    void SetTurnOn(bool on);
    void AddLight(Ref<InteriorSpotLight> light);

private:
    void Start() override;
    void OnStartedNewDay() { SetTurnOn(false); }
    void UpdateLamps();

    bool m_IsOn = false;
};

} // namespace tb
