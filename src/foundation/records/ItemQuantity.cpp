/*
 * Copies counts and prices between the maps and their list forms, in both directions.
 */
#include "foundation/records/ItemQuantity.h"

namespace tb {

ItemQuantity ItemQuantity::Of(int itemID, int count) {
    ItemQuantity quantity;
    quantity.Products[itemID] = count;
    return quantity;
}

void ItemQuantity::OnSaveData() {
    // Emptied first, so that saving twice does not list an id twice.
    productsDataSave = {};
    for (const auto& [id, number] : Products)
        productsDataSave.listProducts.push_back({id, number});
    productsPriceDataSave = {};
    for (const auto& [id, price] : ProductPrice)
        productsPriceDataSave.listProducts.push_back({id, price});
}

// With 5:3 in the map, a list of 5:7 and 6:2 leaves 5:3 and 6:2.
void ItemQuantity::OnLoadData() {
    for (const auto& [id, number] : productsDataSave.listProducts) {
        if (!Products.Contains(id))
            Products[id] = number;
    }
    for (const auto& [id, price] : productsPriceDataSave.listProducts) {
        if (!ProductPrice.Contains(id))
            ProductPrice[id] = price;
    }
}

} // namespace tb
