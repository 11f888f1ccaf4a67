#pragma once

#include "foundation/records/ItemQuantity.h"
#include "platform/scene/Component.h"

namespace tb {

class Product;
class Text;

/// A row of a counter's product screen: one kind of product and how many of it were scanned.
class CheckoutItem final : public Component {
public:
    Ref<Text> m_ProductNameText;
    Ref<Text> m_UnitCountText;
    Ref<Text> m_PriceText;
    Ref<Text> m_TotalText;

    const ItemQuantity& Product() const { return m_Product; }
    void SetProduct(ItemQuantity product) { m_Product = std::move(product); }
    float m_Price() const { return m_Product.ProductPrice.ValueOr(m_Product.FirstItemID(), 0); }

    void Setup(const tb::Product& product);
    void AddProduct(const tb::Product& product);
    void UpdateUI(bool setup);

private:
    ItemQuantity m_Product;
};

} // namespace tb
