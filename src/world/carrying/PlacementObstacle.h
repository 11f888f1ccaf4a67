#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// A zone where furniture may not stand. It shows, and blocks, only while furniture is being moved.
class PlacementObstacle final : public Component {
public:
    bool m_UseCollider = true;
    Ref<Object> m_ObctacleCollider;
    Ref<Object> m_ObctacleCanvas;

    void EnableObstacle(bool enable);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tb
