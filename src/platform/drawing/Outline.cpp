/*
 * Holds a set of target renderers and enters itself in RenderScene::outlines while enabled. The
 * targets outlast a plain disable; Remove clears them as well.
 */
#include "platform/drawing/Outline.h"

#include "platform/drawing/MeshRenderer.h"
#include "platform/drawing/RenderScene.h"

namespace tb {

void Outline::AddTarget(Ref<MeshRenderer> renderer) {
    // The search keeps the list free of duplicates, and a null reference is dropped.
    if (renderer && !HasTarget(renderer))
        m_Targets.push_back(renderer);
}

void Outline::RemoveTarget(Ref<MeshRenderer> renderer) { std::erase(m_Targets, renderer); }

bool Outline::HasTarget(Ref<MeshRenderer> renderer) const {
    return std::ranges::find(m_Targets, renderer) != m_Targets.end();
}

void Outline::Remove() {
    m_Targets.clear();
    SetEnabled(false);
}

void Outline::OnEnable() { RenderScene::Enter(&RenderScene::outlines, this); }
void Outline::OnDisable() { RenderScene::Leave(&RenderScene::outlines, this); }

} // namespace tb
