#pragma once

#include "foundation/records/StoreRecords.h"
#include "platform/drawing/MeshRenderer.h"
#include "world/interaction/IInteractable.h"

namespace tb {

class BoxFlaps;

/// The box in which a piece of furniture arrives. It keeps its saved record up to date.
class FurnitureBox final : public Component, public IInteractable {
public:
    Ref<MeshRenderer> m_ShelfIconImage;
    std::function<MeshPtr(const FurnitureSO&)> m_IconMesh;
    BoxSize m_Size = BoxSize::_20x10x7;
    Ref<BoxFlaps> m_Animation;
    Vec3 m_PositionOffset; // in the hands
    Vec3 m_RotationOffset;
    Ref<Object> m_FurnitureSpawnPosition;
    float m_AnimationDuration = 0.2f; // seconds in which the emptied box shrinks away
    float m_ScalingDownTime = 0.3f;   // seconds before it does

    InteractactableType Type() const override { return InteractactableType::FURNITURE_BOX; }
    bool ContinousInteraction() const override { return true; }
    tb::InteractionType InteractionType() const override { return tb::InteractionType::INSTANT; }
    std::string InstantInteractionHint() const override { return "_pickUp"; }
    bool InstantInteract() override;

    BoxSize Size() const { return m_Size; }
    Vec3 FurnitureSpawnPosition() const { return m_FurnitureSpawnPosition->Position(); }
    const std::shared_ptr<FurnitureBoxData>& Data() const { return m_Data; }
    void SetData(std::shared_ptr<FurnitureBoxData> data);
    /// A new box also joins the inventory.
    void Setup(int shelfID, bool newBox);
    void PickUp();
    /// Opens, shrinks away and returns to the pool.
    void OpenBox();
    /// Closed, empty, solid and full size, as the pool hands it out.
    void ResetBox();
    void SetIdle() { m_Data->FurnitureID = -1; }

private:
    void PhysicsStep() override { RecordPose(); }
    void RecordPose() { m_Data->Transform = {Owner().Position(), Owner().Rotation()}; }
    void ShowIcon();
    Routine Open();

    std::shared_ptr<FurnitureBoxData> m_Data = std::make_shared<FurnitureBoxData>();
};

} // namespace tb
