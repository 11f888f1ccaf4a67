/*
 * Shows, hides and outlines one unit of a product through the renderers that `OnCreate` collects,
 * and passes a scan on to the checkout it was given. `ResetProduct` takes it off the counter
 * again.
 */
#include "world/products/Product.h"

#include "customers/checkout/Checkout.h"
#include "platform/core/Log.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/drawing/Outline.h"
#include "world/hints/HighlightManager.h"

namespace tb {

void Product::OnCreate() {
    // Collected once, inactive children included; a renderer added later is neither hidden nor
    // outlined.
    m_Renderers = Owner().GetAllInChildren<MeshRenderer>(Inactive::Include);
    m_Highlightable = Get<Highlightable>();
    if (m_Highlightable)
        m_Highlightable->m_RenderersToHighlight = m_Renderers;
}

void Product::SetVisible(bool visible) {
    for (const Ref<MeshRenderer>& renderer : m_Renderers)
        renderer->SetEnabled(visible);
    m_Visible = visible;
}

void Product::ShowHighlight(Ref<Outline> outline) {
    outline->SetEnabled(true);
    HighlightManager::Instance()->SetHighlight(outline, m_Renderers);
}

void Product::HideHighlight() {
    if (m_Highlightable)
        m_Highlightable->SetHighlighted(false);
    if (const Ref<Outline> outline = Get<Outline>())
        outline->Remove();
}

// Product, price, size and base cell keep their old values, so whoever uses the unit again has to
// set those.
void Product::ResetProduct() {
    m_OccupiedGrids.clear();
    m_Checkout = {};
    HideHighlight();
    SetVisible(true);
}

void Product::Scan() {
    if (m_Checkout)
        m_Checkout->ProductScanned(this, false);
    else
        Log::Warning("Product on belt has no CheckoutBelt assigned");
}

} // namespace tb
