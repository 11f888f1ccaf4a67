#include "platform/drawing/CanvasRenderer.h"

#include "platform/drawing/RenderScene.h"

namespace tb {

CanvasMesh& CanvasRenderer::Edit() {
    MarkChanged();
    return m_Contents;
}

void CanvasRenderer::SetToLocal(const Mat4& toLocal) {
    if (std::exchange(m_ToLocal, toLocal) != toLocal)
        MarkChanged();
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
