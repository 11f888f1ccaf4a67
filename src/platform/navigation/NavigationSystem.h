#pragma once

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavArea.h"
#include "platform/scene/System.h"

namespace tb {

inline Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

/// Keeps the walkable mesh in step with the ground and its obstacles, and walks the agents.
class NavigationSystem final : public SystemOf<NavigationSystem> {
public:
    explicit NavigationSystem(std::unique_ptr<INavMesh> mesh) : m_Mesh(std::move(mesh)) {}

    /// The corners of a walk, at height 0, ending at the reachable point nearest to `to`.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

    void Add(NavArea& area);
    void NoteChange() { m_Changed = true; }
    void Add(NavAgent& agent) { m_Agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(m_Agents, &agent); }
    /// Brought up to date first.
    INavMesh& Mesh();

    void Advance() override;

private:
    struct Known {
        Ref<NavArea> area;
        bool isGround = false;
        std::optional<INavMesh::Footprint> footprint; // as the mesh holds it
    };

    void Rebuild();

    std::unique_ptr<INavMesh> m_Mesh;
    std::vector<Known> m_Areas;
    std::vector<NavAgent*> m_Agents;
    bool m_Changed = false;
    bool m_PlansAreStale = false;
    long m_NextRebuildFrame = 0;
};

} // namespace tb
