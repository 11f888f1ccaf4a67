/*
 * Keeps one pooled row for each scanned product ID: a repeat scan adds to its row, a new product
 * gets one at the end. The total is read from the counter, not summed from the rows, so the
 * counter must update its own before it calls here.
 */
#include "customers/checkout/CheckoutScreen.h"

#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutItem.h"
#include "customers/checkout/MoneyText.h"
#include "platform/scene/Pool.h"
#include "world/catalogue/ProductSO.h"
#include "world/products/Product.h"

namespace tb {

void CheckoutScreen::AddProduct(const Product& product) {
    const auto row = std::ranges::find(m_CheckoutItems, product.ProductSO()->ID,
                                       [](const Ref<CheckoutItem>& item) { return item->Product().FirstItemID(); });
    if (row != m_CheckoutItems.end()) {
        (*row)->AddProduct(product);
    } else {
        m_CheckoutItems.push_back(Pool::Spawn<CheckoutItem>(m_CheckoutItemPrefab, m_ContentParent));
        m_CheckoutItems.back()->Setup(product);
    }
    UpdateTotalPrice();
}

void CheckoutScreen::Clear() {
    // The list is already empty when the rows go back to the pool.
    for (const Ref<CheckoutItem>& row : std::exchange(m_CheckoutItems, {}))
        Pool::Despawn(row);
    UpdateTotalPrice();
}

void CheckoutScreen::UpdateTotalPrice() { ShowMoney(*m_TotalPriceText, m_Checkout->TotalPrice()); }

} // namespace tb
