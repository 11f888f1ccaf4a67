/*
 * Sends pedestrians out of randomly chosen doors for as long as the scene runs. Start collects the
 * doors before the spawning routine draws from them, and RemoveNPC returns a walker to the pool.
 */
#include "customers/street/NPCTrafficManager.h"

#include "customers/street/Waypoint.h"
#include "customers/street/WaypointNavigator.h"
#include "management/day/DayCycleManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Pool.h"

namespace tb {

void NPCTrafficManager::Start() {
    m_BuildingEnterences = m_BuildingEnterencesRoot->GetAllInChildren<BuildingEnterence>();
    StartRoutine(Spawning());
}

float NPCTrafficManager::m_WaitBeforeSpawningNextNPC() const {
    return m_DailySpawnRate.Evaluate(DayCycleManager::Instance()->DayPercentage());
}

Routine NPCTrafficManager::Spawning() {
    for (;;) {
        SpawnNPC();
        // Read anew after each pedestrian, so the pace follows the time of day.
        co_await Seconds(m_WaitBeforeSpawningNextNPC());
    }
}

void NPCTrafficManager::SpawnNPC() {
    const Template& person = Random::Pick(m_NPCPrefabs);
    const BuildingEnterence& door = *Random::Pick(m_BuildingEnterences);
    // An even chance: 0.2 rounds to 0 and walks forward, 0.7 rounds to 1 and walks back.
    const bool forward = RoundToInt(Random::Value()) == 0;
    const auto npc = Pool::Spawn<WaypointNavigator>(person, door.Owner().Position(), door.Owner().Rotation(), Owner());
    // The default range of 1 to 2 gives 1.
    const int tripLength = Random::Range(m_TripLengthRange.x, m_TripLengthRange.y);
    npc->SetupTravel(door.GetWaypoint(forward), forward, tripLength, Random::Range(m_SpeedRange.x, m_SpeedRange.y));
    m_ActiveNPCs.push_back(npc);
}

void NPCTrafficManager::RemoveNPC(Ref<WaypointNavigator> npc) {
    Pool::Despawn(npc);
    std::erase(m_ActiveNPCs, npc);
}

} // namespace tb
