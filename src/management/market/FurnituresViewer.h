#pragma once

#include "management/computer/RowList.h"
#include "management/market/SalesUIElement.h"

namespace tb {

class FurnituresViewer;
class Image;
class MarketShoppingCart;

/// A piece of furniture in the catalogue.
class FurnitureSalesItem final : public SalesUIElement {
public:
    Ref<Image> m_ProductIcon;

    void Setup(int productID, Ref<FurnituresViewer> shelvesViewer);
    void AddToCart();

private:
    Ref<FurnituresViewer> m_ShelvesViewer;
};

/// The furniture for sale, which is the shelf alone.
class FurnituresViewer final : public Component {
public:
    RowList<FurnitureSalesItem> m_ShelvesSalesItems;
    Ref<MarketShoppingCart> m_ShoppingCart;

    Ref<MarketShoppingCart> ShoppingCart() const { return m_ShoppingCart; }

private:
    void Start() override { SpawnFurnitures(); }
    void SpawnFurnitures();
};

} // namespace tb
