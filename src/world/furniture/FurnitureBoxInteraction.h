#pragma once

#include "world/interaction/Interaction.h"

namespace tb {

class FurnitureBox;
class TrashBin;

/// The mode of a furniture box in the hands: it is opened, sold, binned, put down or thrown.
class FurnitureBoxInteraction final : public Interaction {
public:
    float m_MaxRaycastDistance = 3; // metres
    LayerMask m_BoxInteractionLayer;
    float m_ScaleUpSpeed = 0.3f;           // seconds in which the unboxed piece grows
    float m_HoldingInteractionTime = 1.2f; // seconds that selling must be held

    FurnitureBoxInteraction() : Interaction(InteractactableType::FURNITURE_BOX) {}

    Ref<IInteractable> Interactable() const override;
    void SetInteractable(Ref<IInteractable> interactable) override;

    void OnUse(bool down);
    void OnDrop();
    void OnCancel();
    void OnSell(bool down);
    void OnThrow();
    void OnRotate(bool clockvise);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void CheckForInteraction();
    void ShowButtons() const;
    void SetHoldingSell(bool holding);
    void AdvanceSellHold();
    void SellFurniture();
    void DropBox();
    void OpenBox();
    void Dispose();
    void Leave();

    Ref<FurnitureBox> m_Box;
    bool m_PlacingMode = false;
    Ref<TrashBin> m_CurrentTrashBin;
    bool m_HoldingSellButton = false;
    float m_HoldingTime = 0;
};

} // namespace tb
