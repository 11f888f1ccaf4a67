/*
 * Shows the icon and count that a display slot or rack slot hands it, and on a tap asks that slot
 * to forget its product. One of the two setup calls must come before a tap, since clearing goes
 * through the slot given there.
 */
#include "world/displays/Label.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/warnings/WarningSystem.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/racks/RackSlot.h"

namespace tb {

bool Label::InstantInteract() {
    ClearLabel();
    return false;
}

void Label::DisplaySetup(Ref<tb::DisplaySlot> displaySlot) {
    m_DisplaySlot = displaySlot;
    Owner().SetActive(true);
}

void Label::RackSetup(Ref<RackSlot> rackSlot) {
    m_RackSlot = rackSlot;
    Owner().SetActive(true);
}

void Label::SetProductIcon(int productID) {
    if (const ProductSO* product = IDManager::Instance()->ProductSO(productID))
        m_ProductIconImage->SetSprite(product->ProductIcon);
}

void Label::SetProductCount(int count) { m_ProductCount->SetText(std::to_string(count)); }

// A slot that still holds products only raises a warning and keeps its label. When a display slot
// is set, it is the one consulted.
void Label::ClearLabel() {
    if (m_DisplaySlot ? m_DisplaySlot->HasProduct() : m_RackSlot->HasProduct())
        return WarningSystem::Instance()->RaiseInteractionWarning(InteractionWarningType::DISPLAY_HAS_PRODUCT);
    if (m_DisplaySlot)
        m_DisplaySlot->ClearProductData();
    else
        m_RackSlot->ClearProductData();
    DisableTag();
}

} // namespace tb
