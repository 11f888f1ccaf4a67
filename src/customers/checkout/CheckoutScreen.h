#pragma once

#include "platform/scene/Template.h"

namespace tb {

class Checkout;
class CheckoutItem;
class Product;
class Text;

/// A counter's list of what has been scanned, with the total.
class CheckoutScreen final : public Component {
public:
    Template m_CheckoutItemPrefab;
    Ref<Object> m_ContentParent;
    Ref<Text> m_TotalPriceText;
    Ref<Checkout> m_Checkout;

    void AddProduct(const Product& product);
    void Clear();
    void UpdateTotalPrice();

private:
    void Start() override { UpdateTotalPrice(); }

    std::vector<Ref<CheckoutItem>> m_CheckoutItems;
};

} // namespace tb
