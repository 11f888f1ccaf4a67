#pragma once

#include "world/interaction/Interaction.h"
#include "world/screen/InteractButtonType.h"

#include <optional>

namespace tb {

class Box;
class DisplaySlot;
class PlayerInteraction;
class RackSlot;
class TrashBin;
enum class InteractionWarningType;

/// The mode of a product box in the hands: shelving from it and taking back into it, until it is put down, racked,
/// binned or thrown.
class BoxInteraction final : public Interaction {
public:
    float m_MaxRaycastDistance = 3; // metres
    LayerMask m_BoxInteractionLayer;
    float m_ProductInteractionInterval = 0.15f;          // seconds between two units
    float m_MinTimeToStartPlacingAfterOpeningBox = 0.5f; // seconds of real time

    BoxInteraction() : Interaction(InteractactableType::BOX) {}

    Ref<IInteractable> Interactable() const override;
    void SetInteractable(Ref<IInteractable> interactable) override;

    void OnUse(bool down);
    void OnTake(bool down) { m_holdingTake = down; }
    void OnDrop();
    void OnCancel();
    void OnThrow();
    void OnClose();
    void OnRotate(bool clockvise);

    void CheckForInteraction();
    void CheckForPlacingItem();
    void CheckForTakingItem();
    void PlaceProductToDisplay();
    void TakeProductFromDisplay();
    void DropBox();
    void PlaceBoxToRack();
    void ThrowIntoTrashBin();

    void SetCurrentDisplaySlot(Ref<DisplaySlot> slot);
    void SetCurrentRackSlot(Ref<RackSlot> slot);
    void SetCurrentTrashBin(Ref<TrashBin> bin);

    void DefaultHints(bool show);
    void UpdateOpeningBoxHint();
    void PlaceProductHints(bool show);
    void TrashBinHint(bool show);
    void RackHints(bool show);
    void PlacingModeHints(bool /*show*/) {}

private:
    using Handler = void (PlayerInteraction::*)(bool);

    /// The press of the `Place` or the `Take` button: a tap moves one unit, and a long press goes on moving them.
    struct UnitButton {
        RoutineHandle routine;
        bool repeating = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OpenHeldBox();
    void Leave();
    std::optional<InteractionWarningType> RackRefusal() const;
    void ShowCarryButtons();
    void ShowUnitButton(Veltro::InteractButtonType type, UnitButton& button, Handler handler);
    Routine RepeatWhileHeld(UnitButton* button, Handler handler);
    Routine waitEndOfFarme(std::function<void()> action);

    Ref<Box> m_Box;
    bool m_PlacingMode = false;
    bool m_holdingUse = false;
    bool m_IsBoxOpen = false; // products may be placed from it
    double m_lastPlaceTime = -1;
    bool m_holdingTake = false;
    double m_lastTakeTime = -1;
    Ref<DisplaySlot> m_CurrentDisplaySlot;
    Ref<RackSlot> m_CurrentRackSlot;
    Ref<TrashBin> m_CurrentTrashBin;
    UnitButton placeCroutine;
    UnitButton takeCroutine;
};

} // namespace tb
