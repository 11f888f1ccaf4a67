#pragma once

#include "foundation/records/StoreRecords.h"
#include "platform/scene/Component.h"
#include "world/interaction/IInteractable.h"

namespace tb {

class Box;
class Highlightable;
class Label;
class Rack;

/// One shelf of a rack: a stack of boxes of one product and one type, last in, first out. Emptied, it keeps its label.
class RackSlot final : public Component, public IInteractable {
public:
    Ref<Highlightable> m_Highlightable;
    Ref<Object> m_InteractionPosition;
    Ref<Label> m_Label;

    InteractactableType Type() const override { return InteractactableType::SLOT; }
    tb::InteractionType InteractionType() const override { return tb::InteractionType::INSTANT; }
    std::string InstantInteractionHint() const override { return HasBox() ? "_pickUp" : ""; }
    /// Puts the top box into the player's hands.
    bool InstantInteract() override;

    const std::shared_ptr<RackSlotData>& Data() const { return m_Data; }
    void SetData(std::shared_ptr<RackSlotData> data);
    Ref<tb::Rack> Rack() const { return m_Rack; }
    const std::vector<Ref<Box>>& Boxes() const { return m_Boxes; }
    bool Full() const;
    bool HasProduct() const { return m_Data->TotalProductCount() > 0; }
    bool HasBox() const { return m_Data->BoxCount() > 0; }
    bool HasLabel() const { return m_Data->ProductID > 0; }
    int CurrentBoxID() const { return m_Data->BoxID; }
    Vec3 InteractionPosition() const { return m_InteractionPosition->Position(); }
    Quat InteractionRotation() const { return m_InteractionPosition->Rotation(); }

    /// The caller makes sure that it belongs here, and marks it racked.
    void AddBox(int boxID, Ref<Box> box);
    /// Empty when there is none. The caller clears its racked flag.
    Ref<Box> TakeBoxFromRack();
    void Initialize();
    void SetLabel();
    /// Forgets the label's product.
    void ClearProductData();

    void SetEnableBoxColliders(bool enable);
    void RemoveFromRackManagerWhileCarrying();
    void AddBackToRackManagerAfterPlaced();

private:
    void OnCreate() override;
    void MendSavedRecord();
    void Outline(const Box& box, bool add);

    std::vector<Ref<Box>> m_Boxes;
    std::shared_ptr<RackSlotData> m_Data = std::make_shared<RackSlotData>();
    Tween m_ColliderEnabler;
    Ref<tb::Rack> m_Rack;
};

} // namespace tb
