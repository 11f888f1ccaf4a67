/*
 * Gathers the renderers below the object once, on creation, and uses that set both for its
 * Highlightable, if it has one, and for the outline shown on it.
 */
#include "customers/payment/MoneyPack.h"

#include "platform/drawing/MeshRenderer.h"
#include "platform/drawing/Outline.h"
#include "world/hints/HighlightManager.h"

namespace tb {

void MoneyPack::OnCreate() {
    m_Renderers = Owner().GetAllInChildren<MeshRenderer>();
    m_Highlightable = Get<Highlightable>();
    if (m_Highlightable)
        m_Highlightable->AddOrRemoveRenderer(m_Renderers, true);
}

void MoneyPack::ShowHighlight(Ref<Outline> outline) {
    outline->SetEnabled(true);
    HighlightManager::Instance()->SetHighlight(outline, m_Renderers);
}

} // namespace tb
