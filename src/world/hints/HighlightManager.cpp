/*
 * Moves a single outline from object to object. SetHighlight clears the previous object, then
 * colours the outline of the new one and fills it from its renderer list. While an object is
 * highlighted, changes to that list come in through AddOrRemoveRenderer and go straight to the
 * outline.
 */
#include "world/hints/HighlightManager.h"

#include "platform/core/Log.h"
#include "platform/drawing/Outline.h"

namespace tb {

void HighlightManager::SetHighlight(Ref<Highlightable> highlightable) {
    // Repeated calls with the same object end here and leave its outline as it is.
    if (highlightable == m_CurrentHighligtedObject)
        return;
    Log::Info("set etHighlight {}", highlightable ? highlightable->Owner().Name() : "");
    if (m_CurrentHighligtedObject) {
        if (const Ref<Outline> outline = m_CurrentHighligtedObject->Get<Outline>())
            outline->Remove();
        m_CurrentHighligtedObject->SetHighlighted(false);
    }
    m_CurrentHighligtedObject = highlightable;
    if (!highlightable)
        return;

    Ref<Outline> outline = highlightable->Get<Outline>();
    if (!outline)
        outline = highlightable->Owner().Add<Outline>();
    outline->SetEnabled(true);
    SetHighlight(outline, highlightable->RenderersToHighlight());
    // Set once the outline is filled; from here on the object passes changes of its renderers on
    // to this manager.
    highlightable->SetHighlighted(true);
    Log::Info("set etHighlight done {}", highlightable->Owner().Name());
}

void HighlightManager::SetHighlight(Ref<Outline> outline, const Highlightable::Renderers& renderers) {
    outline->m_Color = m_OutlineColor;
    for (const Ref<MeshRenderer>& renderer : renderers)
        AddRendererTarget(outline, renderer);
}

void HighlightManager::AddOrRemoveRenderer(const Highlightable::Renderers& renderers, bool add) {
    const Ref<Outline> outline = m_CurrentHighligtedObject ? m_CurrentHighligtedObject->Get<Outline>() : nullptr;
    if (!outline)
        return Log::Error("Current highlighted doesn't have outline component");
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (add)
            AddRendererTarget(outline, renderer);
        else
            outline->RemoveTarget(renderer);
    }
}

void HighlightManager::AddRendererTarget(Ref<Outline> outline, Ref<MeshRenderer> renderer) {
    // Empty references in a renderer list are skipped.
    if (renderer)
        outline->AddTarget(renderer);
}

} // namespace tb
