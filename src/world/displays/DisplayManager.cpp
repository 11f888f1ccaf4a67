/*
 * Keeps three views of the displays: the saved records, the displays now standing in the store,
 * and an index from product id to slots. Start loads the displays from the records, and later
 * additions write their records back into the same list. The slot look-ups serve callers from the
 * index or the standing displays, so a lifted display drops out of them.
 */
#include "world/displays/DisplayManager.h"

#include "foundation/save/SaveManager.h"
#include "platform/core/Random.h"
#include "world/displays/Display.h"
#include "world/displays/DisplaySlot.h"
#include "world/furniture/PieceLoader.h"

namespace tb {

void DisplayManager::Start() {
    m_DisplayDatas = SaveManager::Instance()->Progression->DisplayDatas;
    LoadDisplayData();
}

void DisplayManager::LoadDisplayData() {
    // Missing furniture ids are filled in before LoadPieces gets the records.
    for (const auto& record : *m_DisplayDatas) {
        if (record->FurnitureID == -1)
            LoadFurnitureID(*record);
    }
    bool& hasList = SaveManager::Instance()->Progression->HasList.DisplayDatas;
    m_Displays = LoadPieces<Display>(Owner(), m_DisplayDatas, hasList);
}

void DisplayManager::LoadFurnitureID(DisplayData& displayData) {
    const std::size_t slots = displayData.DisplaySlots.size();
    // Works the id out from the slot count: 8 slots give 1, 5 give 2, and any other count gives 3.
    displayData.FurnitureID = slots == 8 ? 1 : slots == 5 ? 2 : 3;
}

void DisplayManager::AddDisplay(Ref<Display> display) {
    AddOnce(m_Displays, display);
    SetUpData();
}

// The record stays in m_DisplayDatas, so a display that is being carried isn't lost from the save.
void DisplayManager::RemoveDisplay(Ref<Display> display) { std::erase(m_Displays, display); }

void DisplayManager::SetUpData() {
    for (const Ref<Display>& display : m_Displays)
        AddOnce(*m_DisplayDatas, display->Data());
}

void DisplayManager::AddDisplaySlot(int productID, Ref<DisplaySlot> newSlot) {
    m_DisplayedProducts.Add(productID, newSlot);
}

void DisplayManager::RemoveDisplaySlot(int productID, Ref<DisplaySlot> slot) {
    m_DisplayedProducts.Drop(productID, slot);
}

DisplayManager::Slots DisplayManager::GetDisplaySlots(int productID, bool hasProduct) const {
    // This is a copy, so the filter below leaves the index as it is.
    Slots slots = m_DisplayedProducts.Of(productID);
    if (hasProduct)
        std::erase_if(slots, [](const auto& slot) { return !slot->HasProduct(); });
    return slots;
}

DisplayManager::Slots DisplayManager::GetLabeledEmptyDisplaySlots(int productID) const {
    Slots slots;
    // Asks the standing displays themselves and not the index.
    for (const Ref<Display>& display : m_Displays)
        std::ranges::copy(display->LabeledEmptySlots(productID), std::back_inserter(slots));
    return slots;
}

Ref<DisplaySlot> DisplayManager::GetRandomDisplaySlot() const {
    // A display is drawn first and then one of its slots, so slots of different displays aren't
    // equally likely.
    return m_Displays.empty() ? nullptr : Random::Pick(m_Displays)->RandomSlot();
}

Ref<DisplaySlot> DisplayManager::GetRandomFilledDisplay() const {
    // The call of front relies on the index keeping no product with an empty slot list.
    return m_DisplayedProducts.empty() ? nullptr : m_DisplayedProducts.begin()->second.front();
}

int DisplayManager::GetDisplayedProductCount(int productID) const {
    int count = 0;
    // Two slots with 3 and 5 items give 8; a labelled but empty slot adds nothing.
    for (const Ref<DisplaySlot>& slot : m_DisplayedProducts.Of(productID))
        count += slot->ProductCount();
    return count;
}

} // namespace tb
