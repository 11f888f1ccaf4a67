/*
 * Turns a box on an object into the flat footprint the mesh is built from, and reports to the
 * navigation system when the box is enabled, moved or disabled.
 */
#include "platform/navigation/NavArea.h"

#include "platform/navigation/NavigationSystem.h"

namespace tb {

void NavArea::OnEnable() {
    WatchPose();
    NavigationSystem::Instance().Add(*this);
}

void NavArea::OnMoved() { NavigationSystem::Instance().NoteChange(); }

std::optional<INavMesh::Footprint> NavArea::Footprint() const {
    constexpr float kHeadRoom = 1.8f;
    if (!IsRunning())
        return {};
    const Vec3 half = m_Size * 0.5f;
    // The centre of the underside decides; ground counts at any height.
    if (!m_IsGround && Owner().ToWorld(m_Center - kUp * half.y).y > kHeadRoom)
        return {};
    const auto corner = [&](float x, float z) { return OnGround(Owner().ToWorld(m_Center + half * Vec3(x, 0, z))); };
    return INavMesh::Footprint{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

} // namespace tb
