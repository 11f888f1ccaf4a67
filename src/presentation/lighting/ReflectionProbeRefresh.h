#pragma once

#include "platform/scene/Component.h"

namespace tb {

class ReflectionProbe;

/// Keeps the reflection probe beside it up to date: at each new day, and regularly once the light starts to change.
class ReflectionProbeRefresh final : public Component {
public:
    int m_HourToStartRefreshing = 4; // as the clock shows it
    bool m_AM = false;
    float m_RefreshRate = 5; // seconds of game time

    void CheckTime();
    void RefreshProbe();

private:
    void OnCreate() override;
    void Start() override;
    void PhysicsStep() override;
    void OnDayCycleDisabled();

    Ref<ReflectionProbe> m_ReflectionProbe;
    bool m_Refresh = false;
    double m_LastRefreshTime = 0;
};

} // namespace tb
