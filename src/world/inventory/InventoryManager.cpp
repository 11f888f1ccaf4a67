/*
 * Tracks the stock as a count of displayed units for each product and two lists of box records.
 * The lists are the ones held by the save progression, so adding or removing a record changes the
 * progress data directly. Start counts the displays and then spawns a box for each usable record;
 * after that the displayed counts follow only what callers report through the add and remove
 * methods.
 */
#include "world/inventory/InventoryManager.h"

#include "foundation/save/SaveManager.h"
#include "platform/core/Log.h"
#include "world/boxes/BoxGenerator.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"

namespace tb {
namespace {

int UnitsIn(const std::vector<std::shared_ptr<BoxData>>& boxes, int productID) {
    int units = 0;
    for (const std::shared_ptr<BoxData>& box : boxes)
        units += box->ProductID == productID ? box->ProductCount : 0;
    return units;
}

template <class Record> void RemoveFirst(std::vector<Record>& records, const Record& record) {
    // Shared pointers compare by address, so this finds the very same record and not one with
    // equal contents. A record that is not listed is ignored.
    if (const auto found = std::ranges::find(records, record); found != records.end())
        records.erase(found);
}

} // namespace

void InventoryManager::OnCreate() {
    m_Boxes = SaveManager::Instance()->Progression->BoxDatas;
    m_ShelfBoxes = SaveManager::Instance()->Progression->FurnitureBoxDatas;
}

void InventoryManager::Start() {
    CountDisplayedProducts();
    LoadBoxDatas();
}

void InventoryManager::CountDisplayedProducts() {
    // Clearing first lets the count be repeated without doubling; two slots with 3 and 4 units of
    // a product then give 7.
    m_DisplayedProducts.clear();
    for (const auto& [productID, slots] : DisplayManager::Instance()->DisplayedProducts()) {
        for (const Ref<DisplaySlot>& slot : slots)
            m_DisplayedProducts[productID] += slot->ProductCount();
    }
}

void InventoryManager::LoadBoxDatas() {
    Log::Info("LoadBoxDatas");
    BoxGenerator& generator = *BoxGenerator::Instance();
    // The predicate does the spawning itself, and a record that yields no box is erased from the
    // list.
    const auto cannotSpawn = [&](const auto& record) {
        return !generator.SpawnBox(record->Transform.Position, record->Transform.Rotation, record);
    };
    std::erase_if(*m_Boxes, cannotSpawn);
    // A box of furniture that the catalogue lacks could be neither opened nor sold.
    std::erase_if(*m_ShelfBoxes, [&](const auto& record) { return !record->Furniture() || cannotSpawn(record); });
}

std::vector<int> InventoryManager::DisplayedProducts() const {
    std::vector<int> ids;
    // A product that has sold out keeps its entry with a count of 0, so the entries have to be
    // filtered.
    for (const auto& [productID, count] : m_DisplayedProducts) {
        if (count > 0)
            ids.push_back(productID);
    }
    return ids;
}

int InventoryManager::ProductCount(int ProductId) const {
    // Displayed units, listed boxes and racked boxes are added up: 5, 12 and 24 give 41. A box
    // must not be both in the list and on a rack, or it counts twice.
    int units = m_DisplayedProducts.ValueOr(ProductId, 0) + UnitsIn(*m_Boxes, ProductId);
    for (const std::shared_ptr<RackData>& rack : *SaveManager::Instance()->Progression->RackDatas) {
        for (const std::shared_ptr<RackSlotData>& slot : rack->RackSlots)
            units += UnitsIn(slot->RackedBoxDatas, ProductId);
    }
    return units;
}

void InventoryManager::AddProductToDisplay(const ItemQuantity& productData) {
    m_DisplayedProducts[productData.FirstItemID()] += productData.FirstItemCount();
}

void InventoryManager::RemoveProductFromDisplay(const ItemQuantity& productData) {
    int* held = m_DisplayedProducts.Find(productData.FirstItemID());
    if (!held)
        return Log::Error("Can't remove a product that doesn't exist inside inventory");
    // The count does not go below zero: taking 5 from 3 logs the warning and leaves 0.
    if (productData.FirstItemCount() > *held)
        Log::Warning("Removed only {} products since that's the count in inventory", *held);
    *held = std::max(*held - productData.FirstItemCount(), 0);
}

void InventoryManager::AddBox(std::shared_ptr<BoxData> boxData) { m_Boxes->push_back(std::move(boxData)); }

void InventoryManager::AddBox(std::shared_ptr<FurnitureBoxData> boxData) {
    m_ShelfBoxes->push_back(std::move(boxData));
}

void InventoryManager::RemoveBox(const std::shared_ptr<BoxData>& boxData) { RemoveFirst(*m_Boxes, boxData); }

void InventoryManager::RemoveBox(const std::shared_ptr<FurnitureBoxData>& boxData) {
    RemoveFirst(*m_ShelfBoxes, boxData);
}

} // namespace tb
