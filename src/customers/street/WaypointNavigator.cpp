/*
 * Walks a pedestrian along the nodes, one leg for each call of ReachedWaypoint. SetupTravel has to
 * come first, as it sets the current node that the other steps read. After that each arrival heads
 * for a door, crosses an intersection or moves to a neighbour; once a door is the destination, the
 * next arrival removes the pedestrian.
 */
#include "customers/street/WaypointNavigator.h"

#include "customers/street/NPC.h"
#include "customers/street/NPCTrafficManager.h"
#include "customers/street/Waypoint.h"
#include "platform/core/Random.h"

namespace tb {

void WaypointNavigator::OnCreate() {
    m_Npc = Get<NPC>();
    m_Npc->SetWaypointNavigator(this);
}

bool WaypointNavigator::m_EndOfRoute() const { return !m_CurrentWaypoint->Neighbour(m_TravelForward); }

void WaypointNavigator::SetupTravel(Ref<Waypoint> waypoint, bool forward, int waypointTravelCount, float speed) {
    m_CurrentWaypoint = waypoint;
    m_TravelForward = forward;
    m_TripLength = waypointTravelCount;
    m_CurrentTripLength = 0;
    m_FinishTravel = false;
    m_Npc->SetSpeed(speed);
    m_Npc->SetDestination(m_CurrentWaypoint->GetPosition());
}

void WaypointNavigator::ReachedWaypoint() {
    if (m_FinishTravel) {
        NPCTrafficManager::Instance()->RemoveNPC(this);
        return;
    }
    // Tried before the count goes up: with a trip length of 2, the first two arrivals walk on and
    // the third is the earliest that can take a door.
    if (CheckToFinishTravel())
        return;

    ++m_CurrentTripLength;
    if (const Ref<Waypoint> next = m_CurrentWaypoint->Neighbour(m_TravelForward); next && next->m_IsIntersection)
        CrossIntersection(*next);
    else
        SelectNextWaypoint();
    m_Npc->SetDestination(m_CurrentWaypoint->GetPosition());
}

void WaypointNavigator::CrossIntersection(const Waypoint& intersection) {
    const std::vector<Ref<Waypoint>> exits = intersection.IntersectionExitsBeside(m_CurrentWaypoint);
    // With no other exit the walker turns back. If nothing lies behind it either,
    // SelectNextWaypoint turns it once more, onto the intersection's own node.
    if (exits.empty()) {
        m_TravelForward = !m_TravelForward;
        SelectNextWaypoint();
        return;
    }
    m_CurrentWaypoint = Random::Pick(exits);
    const Ref<Waypoint> beyond = m_CurrentWaypoint->m_NextWaypoint;
    // Heads away from the intersection just crossed: backward if that is the exit's next node,
    // otherwise forward.
    m_TravelForward = !beyond || !beyond->m_IsIntersection;
}

bool WaypointNavigator::CheckToFinishTravel() {
    const Ref<BuildingEnterence> door = m_CurrentWaypoint->Enterence(m_TravelForward);
    if (m_CurrentTripLength < m_TripLength || !door)
        return false;
    m_FinishTravel = true;
    FinishTravel(door->Owner().Position());
    return true;
}

void WaypointNavigator::SelectNextWaypoint() {
    // Turning round at a dead end needs a neighbour on the other side, or the current node becomes
    // null.
    if (m_EndOfRoute())
        m_TravelForward = !m_TravelForward;
    m_CurrentWaypoint = m_CurrentWaypoint->Neighbour(m_TravelForward);
}

void WaypointNavigator::FinishTravel(Vec3 buildingEnterence) { m_Npc->SetDestination(buildingEnterence); }

} // namespace tb
