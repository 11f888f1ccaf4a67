/*
 * Keeps the list of placed racks, the list of their records and an index of slots by product.
 * `Start` takes the record list from the save and builds the racks from it; later, racks and slots
 * enter and leave by themselves as they are moved, filled or emptied.
 */
#include "world/racks/RackManager.h"

#include "foundation/save/SaveManager.h"
#include "world/furniture/PieceLoader.h"
#include "world/racks/Rack.h"
#include "world/racks/RackSlot.h"

namespace tb {

void RackManager::Start() {
    SaveManager::ProgressionContainer& saved = *SaveManager::Instance()->Progression;
    m_RackDatas = saved.RackDatas;
    m_Racks = LoadPieces<Rack>(Owner(), m_RackDatas, saved.HasList.RackDatas);
}

void RackManager::AddRack(Ref<Rack> rack) {
    AddOnce(m_Racks, rack);
    // A rack that was only carried still has its record listed, so this adds one just for a new
    // rack.
    AddOnce(*m_RackDatas, rack->Data());
    OnRackCountChanged.Raise();
}

void RackManager::RemoveRack(Ref<Rack> rack) {
    std::erase(m_Racks, rack);
    OnRackCountChanged.Raise();
}

void RackManager::RemoveRecord(const std::shared_ptr<RackData>& record) {
    std::erase(*m_RackDatas, record);
    OnRackCountChanged.Raise();
}

void RackManager::AddRackSlot(int productID, Ref<RackSlot> slot) { m_RackSlots.Add(productID, slot); }

void RackManager::RemoveRackSlot(int productID, Ref<RackSlot> slot) { m_RackSlots.Drop(productID, slot); }

Ref<RackSlot> RackManager::GetRackSlotThatHas(int productID) const {
    for (const Ref<RackSlot>& slot : m_RackSlots.Of(productID)) {
        // An emptied slot can be indexed under its label, and boxes can be empty too, so the index
        // alone doesn't prove stock.
        if (slot->HasProduct())
            return slot;
    }
    return {};
}

// Walks the racks rather than the index, which can't find an empty slot by the wanted product. A
// match wins over an earlier empty slot: for product 7, a half-full slot of 7 is returned even if
// an empty one came before it.
Ref<RackSlot> RackManager::GetRackSlotThatHasSpaceFor(int productID) const {
    Ref<RackSlot> firstEmpty;
    for (const Ref<Rack>& rack : m_Racks) {
        for (const Ref<RackSlot>& slot : rack->RackSlots()) {
            if (slot->Data()->ProductID == productID && !slot->Full())
                return slot;
            if (!firstEmpty && !slot->HasBox())
                firstEmpty = slot;
        }
    }
    return firstEmpty;
}

} // namespace tb
