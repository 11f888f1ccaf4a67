/*
 * Spawns the boxes of a cart one above another, sharing one running index between products and
 * furniture.
 */
#include "world/inventory/DeliveryManager.h"

#include "foundation/records/BusinessRecords.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxGenerator.h"
#include "world/catalogue/IDManager.h"
#include "world/furniture/FurnitureBox.h"

namespace tb {

// With a space of 0.6, index 0 lies at the delivery point and index 2 lies 1.2 metres above it.
Vec3 DeliveryManager::PlaceOf(int index) const { return m_DeliveryPosition->Position() + kUp * space * float(index); }

void DeliveryManager::Delivery(const CartData& cartData) {
    int stacked = 0;
    const auto deliver = [&](const auto* asset, int count) {
        for (int i = 0; asset && i < count; ++i) {
            // The index grows only when a box was spawned, so a failed spawn leaves no gap.
            if (const auto box = BoxGenerator::Instance()->SpawnBox(asset, PlaceOf(stacked), Quat(), Owner())) {
                box->Setup(asset->ID, true);
                ++stacked;
            }
        }
    };
    for (const auto& line : cartData.ProductInCarts)
        deliver(IDManager::Instance()->ProductSO(line->FirstItemID()), line->FirstItemCount());
    for (const auto& line : cartData.FurnituresInCarts)
        deliver(IDManager::Instance()->FurnitureSO(line->FirstItemID()), line->FirstItemCount());
}

} // namespace tb
