#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// Walks its object to a destination, and always arrives: it steps aside for other walkers where there is room, and
/// passes through them where there is none. The object's height is left alone. Putting the object elsewhere is fine.
class NavAgent final : public Component {
public:
    float m_Speed = 1.4f;            // metres a second
    float m_Acceleration = 6;        // metres a second, each second
    float m_StoppingDistance = 0.1f; // it comes to rest just inside this
    float m_TurnRate = 0;            // above 0 it also turns the object along its way, by this blend per second

    /// Plans at once, and again whenever the obstacles change.
    void SetDestination(Vec3 goal);
    /// The reachable end of the path; its own position when it has none.
    Vec3 Destination() const;
    float StoppingDistance() const { return m_StoppingDistance; }
    bool HasArrived() const { return glm::distance(Owner().Position(), Destination()) <= m_StoppingDistance; }
    /// Exactly zero at rest.
    Vec3 Velocity() const { return m_Velocity; }
    bool IsWalking() const { return m_Walking; }
    /// Stops where it is.
    void ResetPath();

private:
    friend class NavigationSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Plan();
    void Walk(float seconds, const std::vector<NavAgent*>& others);
    /// Moves the point on the path, and answers how far the path goes on.
    float Advance(float distance);
    Vec2 WantedSidestep(Vec2 heading, const std::vector<NavAgent*>& others) const;

    Vec2 m_Goal;
    std::vector<Vec2> m_Corners;
    std::size_t m_NextCorner = 0;
    Vec2 m_OnPath;   // progress is made here, whatever the sidestep
    Vec2 m_Sidestep; // from there to the object
    Vec2 m_Position; // where the object was last put
    float m_Pace = 0;
    Vec3 m_Velocity;
    bool m_Walking = false;
};

} // namespace tb
