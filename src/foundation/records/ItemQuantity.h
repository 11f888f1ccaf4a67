#pragma once

#include "platform/core/OrderedMap.h"

#include <optional>

namespace tb {

/// Counts and unit prices by product id: a display slot, an order line, a shopping list or a cart.
struct ItemQuantity {
    struct ProductsSeftDenfine {
        int id = 0;
        int number = 0;
    };
    struct ProductsDictionary {
        std::vector<ProductsSeftDenfine> listProducts;
    };
    struct ProductPriceSeftDenfine {
        int id = 0;
        float price = 0;
    };
    struct ProductPriceDictionary {
        std::vector<ProductPriceSeftDenfine> listProducts;
    };

    OrderedMap<int, int> Products;
    ProductsDictionary productsDataSave;
    OrderedMap<int, float> ProductPrice;
    ProductPriceDictionary productsPriceDataSave;

    ItemQuantity() = default;
    /// One unit.
    ItemQuantity(int itemID, float price) : Products{{itemID, 1}}, ProductPrice{{itemID, price}} {}
    /// A count without a price.
    static ItemQuantity Of(int itemID, int count);

    int FirstItemID() const { return Products.empty() ? 0 : Products.begin()->first; }
    int FirstItemCount() const { return Products.empty() ? 0 : Products.begin()->second; }
    void SetFirstItemCount(int count) { Products[FirstItemID()] = count; }
    bool HasLabel() const { return FirstItemID() > 0; }
    bool HasProduct() const { return HasLabel() && FirstItemCount() > 0; }

    /// Refreshes the list forms from the maps.
    void OnSaveData();
    /// Adds what the list forms hold to the maps; a key that is there keeps its value.
    void OnLoadData();
};

} // namespace tb
