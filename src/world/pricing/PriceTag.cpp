/*
 * Shows a display slot's price and opens the price menu for it.
 */
#include "world/pricing/PriceTag.h"

#include "foundation/helpers/Extensions.h"
#include "platform/ui/Text.h"
#include "world/displays/DisplaySlot.h"
#include "world/pricing/PriceManager.h"
#include "world/pricing/SettingPriceCanvas.h"

namespace tb {

void PriceTag::EnableTag(Ref<tb::DisplaySlot> displaySlot) {
    m_DisplaySlot = displaySlot;
    // Asks for a price the player has set, because SellingPrice would fall back to the market cost
    // and hide that none is set.
    if (PriceManager::Instance()->HasPriceSetByPlayer(displaySlot->ProductID()))
        SetPrice(displaySlot->Price());
    else
        m_PriceText->SetText("$-");
    // Shown last, when the text is already right.
    Owner().SetActive(true);
}

void PriceTag::SetPrice(float price) { m_PriceText->SetText(Extensions::ToMoneyText(price, m_PriceText->FontSize())); }

void PriceTag::OpenMenu() { SettingPriceCanvas::Instance()->OpenMenu(this); }

} // namespace tb
