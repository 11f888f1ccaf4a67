/*
 * Keeps the renderer list current at all times but tells the manager only while highlighted, since
 * a later highlight reads the whole list.
 */
#include "world/hints/Highlightable.h"

#include "world/hints/HighlightManager.h"

namespace tb {

void Highlightable::AddOrRemoveRenderer(const Renderers& renderers, bool add) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (add)
            m_RenderersToHighlight.push_back(renderer);
        else
            std::erase(m_RenderersToHighlight, renderer);
    }
    if (m_Highlighted)
        HighlightManager::Instance()->AddOrRemoveRenderer(renderers, add);
}

} // namespace tb
