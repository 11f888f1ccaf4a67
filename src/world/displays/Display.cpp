/*
 * Ties a display's slots to its saved record and to DisplayManager. A record either comes in
 * through SetData, which poses the object by it, or is built from the object on the first call of
 * Data. Lifting takes the display and its slots out of the manager's look-ups, placing puts them
 * back, and packing gives the record up for good.
 */
#include "world/displays/Display.h"

#include "platform/core/Random.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/furniture/PieceLoader.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {

void Display::OnCreate() {
    // Inactive slots are included, so a slot's index doesn't depend on which slots are switched
    // on.
    m_DisplaySlots = Owner().GetAllInChildren<DisplaySlot>(Inactive::Include);
    for (std::size_t i = 0; i < m_DisplaySlots.size(); ++i)
        m_DisplaySlots[i]->Init(this, int(i));
}

Ref<DisplaySlot> Display::RandomSlot() const {
    return m_DisplaySlots.empty() ? nullptr : m_DisplaySlots[Random::Range(0, int(m_DisplaySlots.size()) - 1)];
}

std::vector<Ref<DisplaySlot>> Display::LabeledEmptySlots(int productID) const {
    std::vector<Ref<DisplaySlot>> slots;
    std::ranges::copy_if(m_DisplaySlots, std::back_inserter(slots),
                         [&](const auto& slot) { return slot->ProductID() == productID && !slot->HasProduct(); });
    return slots;
}

bool Display::HoldsStock() const {
    // One filled slot is enough, and a display without slots holds no stock.
    return std::ranges::any_of(m_DisplaySlots, [](const auto& slot) { return slot->HasProduct(); });
}

const std::shared_ptr<DisplayData>& Display::Data() {
    if (m_DisplayData)
        return m_DisplayData;
    m_DisplayData = std::make_shared<DisplayData>(DisplayData{Pose(), {}, m_ID});
    // Slot records are added in slot order, so a record's position matches the index given in
    // OnCreate.
    for (const Ref<DisplaySlot>& slot : m_DisplaySlots)
        m_DisplayData->DisplaySlots.push_back(slot->Data());
    return m_DisplayData;
}

void Display::SetData(std::shared_ptr<DisplayData> data) {
    m_DisplayData = std::move(data);
    Initialize();
}

void Display::Initialize() {
    // The record decides the pose here, so it must not be null; OnPlaced copies the other way.
    Owner().SetPose(m_DisplayData->Transform.Position, m_DisplayData->Transform.Rotation);
    AdoptSlotRecords(m_DisplayData->DisplaySlots, m_DisplaySlots, "display");
}

void Display::SetEnablePriceTagColliders(bool enable) {
    for (const Ref<DisplaySlot>& slot : m_DisplaySlots)
        slot->SetEnablePriceTagCollider(enable);
}

void Display::SetEnableLabelColliders(bool enable) {
    for (const Ref<DisplaySlot>& slot : m_DisplaySlots)
        slot->SetEnableLabelCollider(enable);
}

void Display::RemoveFromDisplayManagerWhileCarrying() {
    for (const Ref<DisplaySlot>& slot : m_DisplaySlots)
        DisplayManager::Instance()->RemoveDisplaySlot(slot->ProductID(), slot);
}

void Display::AddBackToDisplayManagerAfterPlaced() {
    for (const Ref<DisplaySlot>& slot : m_DisplaySlots) {
        // A slot without a product id above zero has nothing to be looked up by, so it stays out
        // of the index.
        if (slot->ProductID() > 0)
            DisplayManager::Instance()->AddDisplaySlot(slot->ProductID(), slot);
    }
}

void Display::OnLifted() {
    // Only the look-ups forget the display. Its record stays in the saved list, with the old pose
    // until OnPlaced.
    DisplayManager::Instance()->RemoveDisplay(this);
    RemoveFromDisplayManagerWhileCarrying();
    SetEnablePriceTagColliders(false);
    SetEnableLabelColliders(false);
    // Shoppers on their way to it look for another shelf.
    if (const Ref<PlayerInteraction> player = PlayerInteraction::Instance())
        player->onDisplayMoved.Raise(this);
}

void Display::OnPlaced() {
    // Data makes a record if packing took the last one, and AddDisplay then sees that it is in the
    // saved list.
    Data()->Transform = Pose();
    DisplayManager::Instance()->AddDisplay(this);
    AddBackToDisplayManagerAfterPlaced();
    SetEnablePriceTagColliders(true);
    SetEnableLabelColliders(true);
}

void Display::OnPacked() {
    // The exchange leaves the display without a record, so the next call of Data builds a new one
    // instead of reviving the one removed.
    DisplayManager::Instance()->RemoveRecord(std::exchange(m_DisplayData, {}));
    for (const Ref<DisplaySlot>& slot : m_DisplaySlots)
        slot->Clear();
    SetEnablePriceTagColliders(true);
    SetEnableLabelColliders(true);
}

} // namespace tb
