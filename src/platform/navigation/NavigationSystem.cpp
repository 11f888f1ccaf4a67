/*
 * Collects changes to the areas and rebuilds the mesh from them when it is next asked for, then
 * moves the agents. Rebuild compares each area's footprint with the one the mesh holds, so only
 * what differs is passed on as changed. A rebuild marks the plans stale, and the next Advance has
 * the walking agents plan again before they step.
 */
#include "platform/navigation/NavigationSystem.h"

#include "platform/core/Time.h"

namespace tb {

namespace {

Rect Around(const INavMesh::Footprint& footprint) {
    Rect rect{footprint[0], footprint[0]};
    for (const Vec2& corner : footprint)
        rect = {glm::min(rect.min, corner), glm::max(rect.max, corner)};
    return rect;
}

} // namespace

std::vector<Vec3> NavigationSystem::FindPath(Vec3 from, Vec3 to) {
    std::vector<Vec2> corners;
    Mesh().FindPath(OnGround(from), OnGround(to), corners);
    std::vector<Vec3> path;
    for (const Vec2& corner : corners)
        path.emplace_back(corner.x, 0, corner.y);
    return path;
}

void NavigationSystem::Add(NavArea& area) {
    // An area enabled again keeps its entry, and with it the footprint to compare against.
    if (std::ranges::find(m_Areas, Ref<NavArea>(area), &Known::area) == m_Areas.end())
        m_Areas.push_back({area, area.m_IsGround});
    m_Changed = true;
    // A newly enabled area does not wait out the frames between rebuilds, as a moved one does.
    m_NextRebuildFrame = 0;
}

INavMesh& NavigationSystem::Mesh() {
    if (m_Changed && Time::FrameCount() >= m_NextRebuildFrame)
        Rebuild();
    return *m_Mesh;
}

void NavigationSystem::Rebuild() {
    constexpr long kFramesBetween = 20; // something that keeps moving must not cost a rebuild in every frame
    m_Changed = false;
    std::vector<Rect> changed;
    std::vector<INavMesh::Footprint> ground, obstacles;
    for (Known& known : m_Areas) {
        const auto footprint = known.area ? known.area->Footprint() : std::nullopt;
        if (footprint)
            (known.isGround ? ground : obstacles).push_back(*footprint);
        if (footprint == known.footprint)
            continue;
        // Both places count: an obstacle that moved must free the tiles it left as well as block
        // the new ones.
        for (const auto& touched : {footprint, known.footprint}) {
            if (touched)
                changed.push_back(Around(*touched));
        }
        known.footprint = footprint;
    }
    // Only now, since a destroyed area's last footprint had to be marked as changed first.
    std::erase_if(m_Areas, [](const Known& known) { return !known.area; });
    if (changed.empty())
        return;
    m_Mesh->Rebuild(changed, ground, obstacles);
    m_PlansAreStale = true;
    m_NextRebuildFrame = Time::FrameCount() + kFramesBetween;
}

void NavigationSystem::Advance() {
    Mesh();
    const bool replan = std::exchange(m_PlansAreStale, false);
    for (NavAgent* agent : m_Agents) {
        if (!agent->m_Walking) {
            // Walkers step aside for idle agents too, and read this position to do so.
            agent->m_Position = OnGround(agent->Owner().Position());
            continue;
        }
        if (replan)
            agent->Plan();
        // Walk divides by the time step, so it must not run while game time stands still.
        if (Time::Delta() > 0)
            agent->Walk(Time::Delta(), m_Agents);
    }
}

} // namespace tb
