/*
 * Fills the furniture list with one row for the shelf and passes a row's quantity on to the cart.
 * A row reaches the cart through its viewer, so the viewer is stored before the row can be used.
 */
#include "management/market/FurnituresViewer.h"

#include "management/market/MarketShoppingCart.h"
#include "platform/ui/Image.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

constexpr int kShelfID = 1;

} // namespace

void FurnitureSalesItem::Setup(int productID, Ref<FurnituresViewer> shelvesViewer) {
    m_ShelvesViewer = shelvesViewer;
    SalesUIElement::Setup(productID, SalesType::SHELF);
    m_ProductIcon->SetSprite(IDManager::Instance()->FurnitureSO(productID)->FurnitureIcon);
}

void FurnitureSalesItem::AddToCart() {
    if (m_ProductQuantity->HasProduct())
        m_ShelvesViewer->ShoppingCart()->TryAddProduct(*m_ProductQuantity, SalesType::SHELF);
}

void FurnituresViewer::SpawnFurnitures() {
    // Going through the catalogue means that a missing shelf gives an empty list instead of a row
    // with no furniture behind it.
    for (const FurnitureSO* furniture : IDManager::Instance()->Furnitures()) {
        if (furniture->ID == kShelfID)
            m_ShelvesSalesItems.Add().Setup(furniture->ID, this);
    }
}

} // namespace tb
