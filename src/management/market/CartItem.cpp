/*
 * Carries an edit of a cart row through to the cart: the base class stores the new count, the
 * cart's cap trims it, and the cart's totals are refreshed. The row's quantity is the same object
 * as the cart's line, so the cart already counts the edit when it is asked for its excess.
 */
#include "management/market/CartItem.h"

#include "management/market/MarketShoppingCart.h"

namespace tb {

void CartItem::Setup(std::shared_ptr<ItemQuantity> salesItemData, Ref<MarketShoppingCart> shoppingCart,
                     tb::SalesType salesType) {
    SalesUIElement::Setup(std::move(salesItemData), salesType);
    m_ShoppingCart = shoppingCart;
}

void CartItem::OnItemCountChangedByButtons(int amount) {
    SalesUIElement::OnItemCountChangedByButtons(amount);
    KeepWithinCap();
    if (Count() <= 0)
        RemoveProductFromCart();
}

void CartItem::OnItemCountChangedByInput(const std::string& input) {
    SalesUIElement::OnItemCountChangedByInput(input);
    KeepWithinCap();
}

// With a cap of 10 and 6 in other rows, an edit to 7 makes 13, an excess of 3, and the count falls
// back to 4.
void CartItem::KeepWithinCap() {
    if (m_ShoppingCart->CartMaxed(false))
        SetCount(Count() - m_ShoppingCart->ExcessItemsCount());
    m_ShoppingCart->UpdateTotalPrice();
}

void CartItem::RemoveProductFromCart() { m_ShoppingCart->RemoveProduct(*m_ProductQuantity, SalesType()); }

} // namespace tb
