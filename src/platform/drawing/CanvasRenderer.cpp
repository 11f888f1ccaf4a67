/*
 * Holds a canvas mesh, enters it in the render scene while enabled and raises the scene's flag
 * when a mounted one changes.
 */
#include "platform/drawing/CanvasRenderer.h"

#include "platform/drawing/RenderScene.h"

namespace tb {

CanvasMesh& CanvasRenderer::Edit() {
    // The flag goes up as the mesh is handed out, so call this for each round of edits and do not
    // keep the reference.
    MarkChanged();
    return m_Contents;
}

void CanvasRenderer::SetToLocal(const Mat4& toLocal) {
    // Setting an equal matrix again raises no flag.
    if (std::exchange(m_ToLocal, toLocal) != toLocal)
        MarkChanged();
}

std::optional<Bounds> CanvasRenderer::WorldBounds() const {
    const std::optional<Rect> area = m_Contents.Area();
    return area ? std::optional(Bounds::Flat(*area).Transformed(ToWorld())) : std::nullopt;
}

bool CanvasRenderer::IsSeen(const Frustum& view) const {
    const std::optional<Bounds> bounds = WorldBounds();
    return bounds && view.Sees(*bounds);
}

void CanvasRenderer::OnEnable() {
    RenderScene::Enter(&RenderScene::canvases, this);
    MarkChanged();
}

void CanvasRenderer::OnDisable() {
    RenderScene::Leave(&RenderScene::canvases, this);
    MarkChanged();
}

void CanvasRenderer::MarkChanged() {
    if (RenderScene* scene = RenderScene::Current(); scene && m_Kind == Kind::Mounted)
        scene->mountedCanvasesChanged = true;
}

} // namespace tb
