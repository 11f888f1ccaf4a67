#pragma once

#include "platform/scene/Component.h"

namespace tb {

class NPC;
class Waypoint;

/// Chooses a pedestrian's way from node to node, and into a door when the trip is long enough.
class WaypointNavigator final : public Component {
public:
    Ref<Waypoint> CurrentWaypoint() const { return m_CurrentWaypoint; }
    bool m_EndOfRoute() const;

    void SetupTravel(Ref<Waypoint> waypoint, bool forward, int waypointTravelCount, float speed);
    void ReachedWaypoint();
    /// Sends it into a door if it is time and there is one.
    bool CheckToFinishTravel();
    void SelectNextWaypoint();
    void FinishTravel(Vec3 buildingEnterence);

private:
    void OnCreate() override;
    void CrossIntersection(const Waypoint& intersection);

    Ref<Waypoint> m_CurrentWaypoint;
    Ref<NPC> m_Npc;
    bool m_TravelForward = true;
    bool m_FinishTravel = false;
    int m_TripLength = 0; // nodes
    int m_CurrentTripLength = 0;
};

} // namespace tb
