/*
 * Keeps a rack, its slots and its saved record in step while the rack is loaded, carried, placed
 * and packed. Lifting takes the rack and its slots out of `RackManager`'s search but leaves the
 * record; placing updates the record's pose and enters them again; packing gives the record up.
 */
#include "world/racks/Rack.h"

#include "world/furniture/PieceLoader.h"
#include "world/racks/RackManager.h"
#include "world/racks/RackSlot.h"

namespace tb {

void Rack::OnCreate() { m_RackSlots = Owner().GetAllInChildren<RackSlot>(Inactive::Include); }

bool Rack::HoldsStock() const {
    return std::ranges::any_of(m_RackSlots, [](const auto& slot) { return slot->HasBox(); });
}

const std::shared_ptr<RackData>& Rack::Data() {
    if (m_RackData)
        return m_RackData;
    m_RackData = std::make_shared<RackData>(RackData{Pose(), {}, m_ID});
    // The slots' records are shared, not copied, so boxes added later show up in the rack's record
    // by themselves.
    for (const Ref<RackSlot>& slot : m_RackSlots)
        m_RackData->RackSlots.push_back(slot->Data());
    return m_RackData;
}

void Rack::SetData(std::shared_ptr<RackData> data) {
    m_RackData = std::move(data);
    Initialize();
}

void Rack::Initialize() {
    Owner().SetPose(m_RackData->Transform.Position, m_RackData->Transform.Rotation);
    AdoptSlotRecords(m_RackData->RackSlots, m_RackSlots, "rack");
}

void Rack::SetEnableBoxColliders(bool enable) {
    for (const Ref<RackSlot>& slot : m_RackSlots)
        slot->SetEnableBoxColliders(enable);
}

void Rack::RemoveFromRackManagerWhileCarrying() {
    for (const Ref<RackSlot>& slot : m_RackSlots)
        slot->RemoveFromRackManagerWhileCarrying();
}

void Rack::AddBackToRackManagerAfterPlaced() {
    for (const Ref<RackSlot>& slot : m_RackSlots)
        slot->AddBackToRackManagerAfterPlaced();
}

void Rack::OnLifted() {
    RackManager::Instance()->RemoveRack(this);
    RemoveFromRackManagerWhileCarrying();
    SetEnableBoxColliders(false);
}

void Rack::OnPlaced() {
    // Comes first because `AddRack` lists this record, which then already holds the new pose.
    Data()->Transform = Pose();
    RackManager::Instance()->AddRack(this);
    AddBackToRackManagerAfterPlaced();
    SetEnableBoxColliders(true);
}

void Rack::OnPacked() {
    // Leaves `m_RackData` empty, so that the next `Data()` call makes a new record instead of
    // reviving the removed one.
    RackManager::Instance()->RemoveRecord(std::exchange(m_RackData, {}));
    for (const Ref<RackSlot>& slot : m_RackSlots) {
        slot->ClearProductData();
        slot->SetLabel();
    }
}

} // namespace tb
