/*
 * Fills one item at the start, from the display or else the product, and hands over that same item
 * at each press of X. A licence is used only when neither is set, and gets a new item and a
 * separate delivery for each of its products.
 */
#include "foundation/debug/Temp_BuySugar.h"

#include "foundation/records/BusinessRecords.h"
#include "platform/input/Input.h"
#include "world/catalogue/IDManager.h"
#include "world/inventory/DeliveryManager.h"

namespace tb {

void Temp_BuySugar::Start() {
    if (display || product)
        *salesItem = ItemQuantity::Of(display ? display->ID : product->ID, count);
}

void Temp_BuySugar::Update() {
    if (!Input::WasPressed(Key::X))
        return;
    DeliveryManager& delivery = *DeliveryManager::Instance();
    if (display) {
        delivery.Delivery({{}, {salesItem}});
    } else if (product) {
        delivery.Delivery({{salesItem}, {}});
    } else if (productLicense) {
        for (const ProductSO* licensed : productLicense->Products)
            delivery.Delivery({{std::make_shared<ItemQuantity>(ItemQuantity::Of(licensed->ID, count))}, {}});
    }
}

} // namespace tb
