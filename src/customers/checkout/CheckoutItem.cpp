/*
 * Fills one row of the product screen when a product is first scanned and raises its count with
 * each further unit. Name and unit price are written once, at setup; count and line total are
 * rewritten each time.
 */
#include "customers/checkout/CheckoutItem.h"

#include "customers/checkout/MoneyText.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "world/catalogue/IDManager.h"
#include "world/products/Product.h"

namespace tb {

void CheckoutItem::Setup(const tb::Product& product) {
    m_Product = ItemQuantity(product.ProductSO()->ID, product.Price());
    UpdateUI(true);
}

// Further units show at the price the row was set up with, so three at 2.50 total 7.50.
void CheckoutItem::AddProduct(const tb::Product& product) {
    if (m_Product.FirstItemID() != product.ProductSO()->ID) {
        Log::Warning("Product type miss-match on Checkout Item");
        return;
    }
    m_Product.SetFirstItemCount(m_Product.FirstItemCount() + 1);
    UpdateUI(false);
}

void CheckoutItem::UpdateUI(bool setup) {
    if (m_Product.FirstItemID() == 0) {
        Log::Error("Product is null on Checkout Item");
        return;
    }
    if (setup) {
        m_ProductNameText->SetText(IDManager::Instance()->ProductSO(m_Product.FirstItemID())->TempProductName());
        ShowMoney(*m_PriceText, m_Price());
    }
    m_UnitCountText->SetText(ToText(m_Product.FirstItemCount()));
    ShowMoney(*m_TotalText, m_Price() * float(m_Product.FirstItemCount()));
}

} // namespace tb
