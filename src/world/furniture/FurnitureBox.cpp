/*
 * Runs a furniture box from setup to its return to the pool, writing its contents and pose into a
 * record that the inventory can share. Opening ends in ResetBox, which also marks that record as
 * empty.
 */
#include "world/furniture/FurnitureBox.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"
#include "world/boxes/BoxFlaps.h"
#include "world/carrying/PlayerObjectHolder.h"
#include "world/catalogue/FurnitureSO.h"
#include "world/inventory/InventoryManager.h"

namespace tb {

bool FurnitureBox::InstantInteract() {
    PickUp();
    return true;
}

void FurnitureBox::SetData(std::shared_ptr<FurnitureBoxData> data) {
    m_Data = std::move(data);
    Owner().SetPose(m_Data->Transform.Position, m_Data->Transform.Rotation);
    ShowIcon();
}

// An id without a catalogue entry leaves the size unchanged and shows no icon. The pose is
// recorded before the inventory receives the record.
void FurnitureBox::Setup(int shelfID, bool newBox) {
    m_Data->FurnitureID = shelfID;
    if (const FurnitureSO* furniture = m_Data->Furniture())
        m_Data->Size = furniture->BoxSize;
    ShowIcon();
    RecordPose();
    if (newBox)
        InventoryManager::Instance()->AddBox(m_Data);
}

void FurnitureBox::ShowIcon() {
    const FurnitureSO* furniture = m_Data->Furniture();
    m_ShelfIconImage->SetMesh(furniture ? m_IconMesh(*furniture) : nullptr);
}

void FurnitureBox::PickUp() { PlayerObjectHolder::Instance()->HoldObject(Owner(), m_PositionOffset, m_RotationOffset); }

void FurnitureBox::OpenBox() { StartRoutine(Open()); }

Routine FurnitureBox::Open() {
    Get<Collider>()->SetEnabled(false);
    m_ShelfIconImage->SetMesh(nullptr);
    m_Animation->PlayOpen();
    co_await Seconds(m_ScalingDownTime);
    Owner().TweenScale(0, m_AnimationDuration);
    co_await Seconds(m_AnimationDuration);
    Pool::Despawn(Owner());
    ResetBox();
}

void FurnitureBox::ResetBox() {
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>(Inactive::Include))
        collider->SetTrigger(false).SetEnabled(true);
    Get<RigidBody>()->SetKinematic(false);
    m_Animation->Sample(false);
    // A shrink still running would overwrite the full scale set next.
    Owner().KillTweens();
    Owner().SetLocalScale(1);
    SetIdle();
}

} // namespace tb
