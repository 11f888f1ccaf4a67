/*
 * Resolves the ids in box records through the catalogue, passes a display's save and load steps to
 * its slots, and totals and resets rack slots.
 */
#include "foundation/records/StoreRecords.h"

#include "world/catalogue/IDManager.h"

namespace tb {

const ProductSO* BoxData::Product() const { return IDManager::Instance()->ProductSO(ProductID); }

const FurnitureSO* FurnitureBoxData::Furniture() const { return IDManager::Instance()->FurnitureSO(FurnitureID); }

void DisplayData::OnSaveData() {
    for (const auto& slot : DisplaySlots)
        slot->OnSaveData();
}

void DisplayData::OnLoadData() {
    for (const auto& slot : DisplaySlots)
        slot->OnLoadData();
}

int RackSlotData::TotalProductCount() const {
    // A slot without a label counts as empty, whatever its list holds.
    if (ProductID == -1)
        return 0;
    int total = 0;
    for (const auto& box : RackedBoxDatas)
        total += box->ProductCount;
    return total;
}

// Drops only this slot's share in the boxes; other holders keep theirs.
void RackSlotData::Clear() {
    RackedBoxDatas.clear();
    BoxID = -1;
}

void RackSlotData::Setup(int productID, int boxID) {
    ProductID = productID;
    BoxID = boxID;
}

} // namespace tb
