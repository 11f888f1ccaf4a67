#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Lamp;

/// Lights the street's lamps one by one in the evening, and puts them out when a new day starts.
class StreetLights final : public Component {
public:
    int m_HourToTurningOnLights = 6; // on the 12-hour clock
    bool m_AM = false;
    Vec2 m_RandomTimeBetweenLights{0.5f, 3}; // the least and the most real seconds
    Ref<Object> m_StreetLights;              // the parent of them all

    void CheckTime();
    void TurnOnLights();
    void TurnOffLights();

private:
    void Start() override;
    void OnDayCycleDisabled();

    std::vector<Ref<Lamp>> m_Lights;
    std::vector<Tween> m_Delays;
    bool m_LightsOn = false;
};

} // namespace tb
