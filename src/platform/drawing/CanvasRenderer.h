#pragma once

#include "platform/drawing/CanvasMesh.h"
#include "platform/drawing/Frustum.h"
#include "platform/scene/Component.h"

namespace tb {

/// Shows a `CanvasMesh` in the world, from both sides, at its object's pose. All of one kind are merged into a few
/// draw calls and cost nothing until one of them moves or is edited.
class CanvasRenderer final : public Component {
public:
    enum class Kind {
        Mounted,  // lies on something solid and rarely changes: tags, labels, screens
        Floating, // stands in the air and moves often: bubbles. Drawn after glass, the farthest first
        OnTop,    // floats, and shows through walls: pointers
    };

    Kind m_Kind = Kind::Mounted; // set before it is enabled

    const CanvasMesh& Contents() const { return m_Contents; }
    /// To change it in place.
    CanvasMesh& Edit();
    /// From the mesh's (x, y, 0) to the object's space. The default is the identity.
    const Mat4& ToLocal() const { return m_ToLocal; }
    void SetToLocal(const Mat4& toLocal);
    Mat4 ToWorld() const { return Owner().Matrix() * m_ToLocal; }
    /// The box around its contents in the world; nothing while it has none.
    std::optional<Bounds> WorldBounds() const;
    bool IsSeen(const Frustum& view) const;

private:
    void OnCreate() override { WatchPose(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkChanged(); }
    void MarkChanged();

    CanvasMesh m_Contents;
    Mat4 m_ToLocal{1};
};

} // namespace tb
