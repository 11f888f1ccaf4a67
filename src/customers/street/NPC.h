#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Animator;
class NavAgent;
class WaypointNavigator;

/// A pedestrian's legs: it walks where its navigator sends it, and reports back.
class NPC final : public Component {
public:
    static constexpr float m_RotationSmoothness = 5;

    Ref<Animator> m_Animator;
    Ref<NavAgent> m_Agent;

    void SetSpeed(float speed);
    void SetWaypointNavigator(Ref<WaypointNavigator> navigator) { m_WaypointNavigator = navigator; }
    void SetDestination(Vec3 target) { StartRoutine(MoveTo(target)); }

private:
    void Update() override;
    Routine MoveTo(Vec3 target);

    Ref<WaypointNavigator> m_WaypointNavigator;
};

} // namespace tb
