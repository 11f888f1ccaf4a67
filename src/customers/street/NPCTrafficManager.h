#pragma once

#include "platform/curves/Curve.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace tb {

class BuildingEnterence;
class WaypointNavigator;

/// Keeps pedestrians coming out of the street's doors.
class NPCTrafficManager final : public SceneSingleton<NPCTrafficManager> {
public:
    std::vector<Template> m_NPCPrefabs;
    Ref<Object> m_BuildingEnterencesRoot;
    Vec2 m_SpeedRange{1, 1};
    Curve m_DailySpawnRate;             // seconds between two pedestrians, over the day from 0 to 1
    glm::ivec2 m_TripLengthRange{1, 2}; // nodes; the maximum is excluded

    float m_WaitBeforeSpawningNextNPC() const;
    const std::vector<Ref<WaypointNavigator>>& ActiveNPCs() const { return m_ActiveNPCs; }
    void SpawnNPC();
    void RemoveNPC(Ref<WaypointNavigator> npc);

private:
    void Start() override;
    Routine Spawning();

    std::vector<Ref<BuildingEnterence>> m_BuildingEnterences;
    std::vector<Ref<WaypointNavigator>> m_ActiveNPCs;
};

} // namespace tb
