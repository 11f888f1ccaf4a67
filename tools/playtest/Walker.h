#pragma once

#include "playtest/AimTarget.h"
#include "playtest/Playtest.h"

namespace tb {

class FirstPersonController;

/// Walks and turns the player through input events alone: by the keys and the mouse, or by the stick and the look
/// field, according to the tool's device. Each operation throws a `PlaytestError` when it cannot be done, and leaves no
/// key or finger down. Make one for each use.
class Walker {
public:
    explicit Walker(Playtest& game);
    Walker(const Walker&) = delete;
    ~Walker() { LetGo(); }

    /// To a spot from which the aim ray reaches the target. It does not move when this spot is one.
    void GoTo(const AimTarget& target);
    /// Until the target is under the aim point.
    void Aim(const AimTarget& target);
    /// Straight there, round nothing. False when something is in the way.
    bool WalkTo(Vec3 point);
    void LookAt(Vec3 point);

private:
    bool Approach(Vec3 point);
    std::vector<Vec3> PlanRoute(const AimTarget& target) const;
    Vec3 Eye() const;
    bool IsTouch() const { return m_Game.Device() == InputDevice::Touch; }
    /// The yaw and pitch still to go.
    Vec2 TurnTo(Vec3 point) const;
    void TurnByMouse(Vec2 degrees);
    void TurnByFinger(Vec2 degrees);
    void Steer(Vec3 point);
    void HoldKeys(glm::ivec2 direction);
    void PushStick(Vec2 direction);
    void LetGo();

    Playtest& m_Game;
    Ref<FirstPersonController> m_Player;
    glm::ivec2 m_Keys{0, 0};
    std::optional<Vec2> m_StickOrigin;
    std::optional<Vec2> m_LookFinger;
};

} // namespace tb
