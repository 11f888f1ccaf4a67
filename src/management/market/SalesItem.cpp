/*
 * Adds to the shared sales row what only a catalogue product has: its icon, storage type, box size
 * and an arrow for a changed cost. Setup takes the arrow's first state from the saved price
 * changes of the day; after that the price manager's signal keeps it current. Adding to the cart
 * goes through the viewer that made the row.
 */
#include "management/market/SalesItem.h"

#include "foundation/helpers/Extensions.h"
#include "foundation/save/SaveManager.h"
#include "management/market/MarketShoppingCart.h"
#include "management/market/ProductViewer.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/catalogue/IDManager.h"
#include "world/pricing/PriceManager.h"

namespace tb {

void SalesItem::Setup(int productID, Ref<ProductViewer> productViewer) {
    // Set first, because StorageType() below reads it. The base Setup likewise has to run before
    // the cost check, which needs the product id.
    m_Product = IDManager::Instance()->ProductSO(productID);
    m_ProductViewer = productViewer;
    SalesUIElement::Setup(productID, SalesType::PRODUCT);
    m_ProductIcon->SetSprite(m_Product->ProductIcon);
    if (const std::optional<LocalizationEntry> entry = Extensions::LocalizationEntry(StorageType())) {
        m_ProductStorageTypeText->SetEntry(*entry);
        m_ProductAmountText->SetText(std::to_string(m_Product->GridLayoutInBox.productCount));
    }
    LoadCostChangesData();
    // Now rather than when it starts: a row made behind another window may not start for days.
    PriceManager::Instance()->onCostsChanged.Connect(this, &SalesItem::CostChanged);
}

void SalesItem::LoadCostChangesData() {
    const auto& changes = *SaveManager::Instance()->Price->DailyPriceChanges;
    if (std::ranges::find(changes, ProductID(), &Pricing::ProductID) != changes.end())
        MarkCostChange();
}

// The list names the products whose cost has just changed. A row that is not on it loses its
// arrow, so a mark from an earlier change does not linger.
void SalesItem::CostChanged(const std::vector<int>& products) {
    if (std::ranges::find(products, ProductID()) != products.end())
        MarkCostChange();
    else
        m_PriceChangeIndicator->Owner().SetActive(false);
}

void SalesItem::MarkCostChange() {
    PriceManager& prices = *PriceManager::Instance();
    // A cost going from 2.00 to 1.80 gives the decrease arrow. The comparison is strict, so only a
    // real drop does.
    const bool cheaper = prices.PreviousCost(ProductID()) > prices.CurrentCost(ProductID());
    m_PriceChangeIndicator->Owner().SetActive(true);
    m_PriceChangeIndicator->SetText(cheaper ? m_DecreasedPriceArrow : m_IncreasedPriceArrow);
    m_PriceChangeIndicator->SetColor(cheaper ? m_DecreasedPriceColor : m_IncreasedPriceColor);
    UpdateUnitPrice();
}

void SalesItem::AddToCart() {
    if (m_ProductQuantity->HasProduct())
        m_ProductViewer->ShoppingCart()->TryAddProduct(*m_ProductQuantity, SalesType::PRODUCT);
}

} // namespace tb
