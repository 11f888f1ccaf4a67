#pragma once

#include "management/market/SalesUIElement.h"

namespace tb {

class MarketShoppingCart;

/// A row of the cart. An edit that would pass the cart's cap is cut back to it.
class CartItem final : public SalesUIElement {
public:
    using SalesUIElement::UpdateUnitPrice;

    void Setup(std::shared_ptr<ItemQuantity> salesItemData, Ref<MarketShoppingCart> shoppingCart,
               tb::SalesType salesType);
    const std::shared_ptr<ItemQuantity>& SalesItem() const { return m_ProductQuantity; }

    /// Counting down to 0 removes the row.
    void OnItemCountChangedByButtons(int amount) override;
    void OnItemCountChangedByInput(const std::string& input) override;
    void RemoveProductFromCart();

private:
    void KeepWithinCap();

    Ref<MarketShoppingCart> m_ShoppingCart;
};

} // namespace tb
