#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace tb {

class MeshRenderer;

/// Draws one line round the joint silhouette of its targets, while it is enabled and they are near.
class Outline final : public Component {
public:
    Color m_Color = Color::Hex(0xFFC23D);

    /// Does nothing when it is a target already.
    void AddTarget(Ref<MeshRenderer> renderer);
    void RemoveTarget(Ref<MeshRenderer> renderer);
    bool HasTarget(Ref<MeshRenderer> renderer) const;
    const std::vector<Ref<MeshRenderer>>& Targets() const { return m_Targets; }
    /// Ends the outline at once. From here on it is disabled and empty; enable it to use it again.
    void Remove();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<MeshRenderer>> m_Targets;
};

} // namespace tb
