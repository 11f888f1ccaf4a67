#pragma once

#include "platform/navigation/INavMesh.h"
#include "platform/scene/Component.h"

#include <optional>

namespace tb {

/// A box that shapes where walkers can go. It follows its object, and counts only while it is enabled.
class NavArea : public Component {
protected:
    NavArea(bool isGround, Vec3 size, Vec3 center) : m_IsGround(isGround), m_Size(size), m_Center(center) {}

private:
    friend class NavigationSystem;

    void OnEnable() override;
    void OnDisable() override { OnMoved(); }
    void OnMoved() override;
    /// Nothing when it is off, or is an obstacle above the walkers' heads.
    std::optional<INavMesh::Footprint> Footprint() const;

    bool m_IsGround;
    Vec3 m_Size;
    Vec3 m_Center;
};

/// Ground to walk on: the box seen from above. Surfaces that meet or overlap are one ground.
class NavSurface final : public NavArea {
public:
    explicit NavSurface(Vec3 size, Vec3 center = {}) : NavArea(true, size, center) {}
};

/// Walkers keep their radius away from it.
class NavObstacle final : public NavArea {
public:
    explicit NavObstacle(Vec3 size, Vec3 center = {}) : NavArea(false, size, center) {}
};

} // namespace tb
