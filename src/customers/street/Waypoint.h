#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Waypoint;

/// A door that pedestrians come out of and go into.
class BuildingEnterence final : public Component {
public:
    Ref<Waypoint> m_NextWaypoint;
    Ref<Waypoint> m_PreviousWaypoint;

    Ref<Waypoint> GetWaypoint(bool forward) const { return forward ? m_NextWaypoint : m_PreviousWaypoint; }
};

/// A node of the paths along the pavements. A missing neighbour is a dead end.
class Waypoint final : public Component {
public:
    Ref<Waypoint> m_NextWaypoint;
    Ref<Waypoint> m_PreviousWaypoint;
    std::vector<Ref<Waypoint>> m_IntersectionExits;
    Ref<BuildingEnterence> m_NextBuildingEnterence;
    Ref<BuildingEnterence> m_PreviousBuildingEnterence;
    float m_Width = 1; // metres of pavement, along the node's right axis
    bool m_IsIntersection = false;

    Ref<Waypoint> Neighbour(bool forward) const { return forward ? m_NextWaypoint : m_PreviousWaypoint; }
    Ref<BuildingEnterence> Enterence(bool forward) const {
        return forward ? m_NextBuildingEnterence : m_PreviousBuildingEnterence;
    }
    /// A random point across the pavement.
    Vec3 GetPosition() const;
    std::vector<Ref<Waypoint>> IntersectionExitsBeside(Ref<Waypoint> waypoint) const;
};

} // namespace tb
