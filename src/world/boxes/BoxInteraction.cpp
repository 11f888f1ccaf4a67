/*
 * Runs the controls while a product box is carried. The player's input signals are connected while
 * the component is enabled; they either act at once or set a hold flag. `Update` casts the aim
 * ray, stores the display slot, bin or rack slot that it hits, and then moves units between box
 * and display for as long as a flag is held. Placing mode suspends all of that until the box is
 * dropped or the mode is cancelled. Paths that give the box away end in `Leave`, which clears the
 * box and ends the interaction.
 */
#include "world/boxes/BoxInteraction.h"

#include "foundation/records/StoreRecords.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Pool.h"
#include "presentation/audio/SFXManager.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "presentation/warnings/WarningSystem.h"
#include "world/boxes/Box.h"
#include "world/carrying/PlayerObjectHolder.h"
#include "world/carrying/TrashBin.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Display.h"
#include "world/displays/DisplaySlot.h"
#include "world/hints/HighlightManager.h"
#include "world/hints/InteractionHintsManager.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/inventory/InventoryManager.h"
#include "world/racks/RackSlot.h"
#include "world/screen/GameScene.h"

#include <array>

namespace tb {
namespace {

using enum InteractionWarningType;

// Indexed by the number of a product's display type, so the order must match that enum: 0 gives
// "FREEZER", 3 gives "SHELF".
constexpr std::array kDisplayTypeNames{"FREEZER", "FRIDGE", "CRATE", "SHELF"};

void Warn(InteractionWarningType warning, const std::vector<std::string>& args = {}) {
    WarningSystem::Instance()->RaiseInteractionWarning(warning, args);
}

ItemQuantity OneOf(int productID) { return ItemQuantity::Of(productID, 1); }

} // namespace

Ref<IInteractable> BoxInteraction::Interactable() const { return m_Box; }

// The targets are cleared first, so that whatever the ray hits now counts as a change and brings
// up its hints. A box that is already open can be placed from without the opening delay.
void BoxInteraction::SetInteractable(Ref<IInteractable> interactable) {
    m_Box = interactable.As<Box>();
    m_IsBoxOpen = m_Box->IsOpen();
    m_PlacingMode = m_holdingUse = m_holdingTake = false;
    m_CurrentDisplaySlot = nullptr;
    m_CurrentRackSlot = nullptr;
    m_CurrentTrashBin = nullptr;
    CheckForInteraction();
    DefaultHints(true);
    OnboardingManager::AdvanceFrom(OnboardingManager::kPickUpBox);
}

void BoxInteraction::OnEnable() {
    PlayerInteraction& player = *PlayerInteraction::Instance();
    player.onUse.Connect(this, &BoxInteraction::OnUse);
    player.onTake.Connect(this, &BoxInteraction::OnTake);
    player.onDrop.Connect(this, &BoxInteraction::OnDrop);
    player.onCancel.Connect(this, &BoxInteraction::OnCancel);
    player.onThrow.Connect(this, &BoxInteraction::OnThrow);
    player.onClose.Connect(this, &BoxInteraction::OnClose);
    player.onRotate.Connect(this, &BoxInteraction::OnRotate);
    SFXManager::Instance()->PlayPickingUpBoxSFX();
}

void BoxInteraction::OnDisable() {
    // The player is looked up again and tested, because there may be none left to disconnect from.
    if (const Ref<PlayerInteraction> player = PlayerInteraction::Instance())
        player->StopListening(this);
}

void BoxInteraction::Update() {
    if (m_PlacingMode || !m_Box)
        return;
    // A release during a pause is never heard, and would leave the box emptying itself afterwards.
    if (PlayerInteraction::Instance()->Pause())
        m_holdingUse = m_holdingTake = false;
    CheckForInteraction();
    CheckForPlacingItem();
    CheckForTakingItem();
}

void BoxInteraction::CheckForInteraction() {
    if (!m_Box)
        return;
    const std::optional<RayHit> hit =
        Physics::Raycast(PlayerInteraction::Instance()->AimRay(), m_MaxRaycastDistance, m_BoxInteractionLayer);
    const Object* object = hit ? &hit->collider->Owner() : nullptr;
    // A hit on one kind of target passes null to the other setters, so the previous target is let
    // go in the same call.
    SetCurrentDisplaySlot(object ? object->Get<DisplaySlot>() : nullptr);
    SetCurrentTrashBin(object ? object->Get<TrashBin>() : nullptr);
    SetCurrentRackSlot(object ? object->Get<RackSlot>() : nullptr);

    // Walls are among the layers only to stop the ray.
    const bool isTarget = m_CurrentDisplaySlot || m_CurrentTrashBin || m_CurrentRackSlot;
    HighlightManager::Instance()->SetHighlight(isTarget ? object->Get<Highlightable>() : nullptr);
}

// One button, several meanings, tried in this order: put down, rack, bin, open. With an open box
// aimed at a display a press does nothing here but set the flag, and `Update` does the placing. A
// release after the box has gone is ignored; `SetInteractable` clears the flag for the next box.
void BoxInteraction::OnUse(bool down) {
    if (!m_Box)
        return;
    if (down) {
        if (m_PlacingMode)
            DropBox();
        else if (m_CurrentRackSlot)
            PlaceBoxToRack();
        else if (m_CurrentTrashBin)
            ThrowIntoTrashBin();
        else if (!m_Box->IsOpen())
            OpenHeldBox();
    }
    m_holdingUse = down;
}

void BoxInteraction::OpenHeldBox() {
    m_Box->OpenBox();
    UpdateOpeningBoxHint();
    // Placing waits for this flag although the box already counts as open. With the default of 0.5
    // s, a press that opens the box and stays down starts placing half a second later.
    AfterReal(m_MinTimeToStartPlacingAfterOpeningBox, [this] { m_IsBoxOpen = true; });
}

// Only starts the hologram. The box leaves the hands on the next press of Use, which `OnUse` sends
// to `DropBox`.
void BoxInteraction::OnDrop() {
    if (!m_Box || m_Box->InAnimationTransition() || m_PlacingMode)
        return;
    using enum Veltro::InteractButtonType;
    m_PlacingMode = true;
    PlayerObjectHolder::Instance()->StartPlacingMode();
    DefaultHints(false);
    HighlightManager::Instance()->SetHighlight(nullptr);
    Veltro::GameScene::Current().ShowOnly({Use, Rotate, Cancel});
    Veltro::GameScene::Current().ShowButton(Use, "_putDown");
}

void BoxInteraction::OnRotate(bool clockvise) {
    if (m_PlacingMode)
        PlayerObjectHolder::Instance()->Rotate(clockvise);
}

void BoxInteraction::OnCancel() {
    if (!m_PlacingMode)
        return;
    m_PlacingMode = false;
    PlayerObjectHolder::Instance()->CancelPlacingMode();
    DefaultHints(true);
}

void BoxInteraction::OnThrow() {
    // The holder may refuse the throw, and then the box stays in the hands and this mode goes on.
    if (m_Box && !m_PlacingMode && PlayerObjectHolder::Instance()->ThrowObject())
        Leave();
}

void BoxInteraction::OnClose() {
    if (!m_Box || m_PlacingMode || !m_Box->IsOpen())
        return;
    m_IsBoxOpen = false;
    UpdateOpeningBoxHint();
}

// Placing and taking each require the other button to be up, so holding both moves nothing. At the
// default interval of 0.15 s, a held button moves at most six units in the first 0.9 s after a
// unit.
void BoxInteraction::CheckForPlacingItem() {
    if (m_holdingUse && m_Box->IsOpen() && !m_holdingTake && m_IsBoxOpen &&
        Time::Now() - m_lastPlaceTime >= m_ProductInteractionInterval)
        PlaceProductToDisplay();
}

void BoxInteraction::CheckForTakingItem() {
    if (m_holdingTake && m_Box->IsOpen() && !m_holdingUse &&
        Time::Now() - m_lastTakeTime >= m_ProductInteractionInterval)
        TakeProductFromDisplay();
}

void BoxInteraction::PlaceProductToDisplay() {
    if (!m_CurrentDisplaySlot || !m_Box || !m_Box->Product())
        return;
    // Stamped before the checks, so that a held button repeats a warning no faster than it would
    // move units.
    m_lastPlaceTime = Time::Now();
    DisplaySlot& slot = *m_CurrentDisplaySlot;
    const ProductSO& product = *m_Box->Product();
    if (product.ProductDisplayType != slot.Display()->DisplayType())
        return Warn(PRODUCT_PLACEMENT_DISPLAY_TYPE, {kDisplayTypeNames[int(product.ProductDisplayType)]});
    if (slot.HasProduct() && slot.ProductID() != product.ID)
        return Warn(PRODUCTS_MUSTBE_SAME);
    if (slot.Full())
        return Warn(FULL_DISPLAY);

    // The inventory is changed only when a unit really came out, which keeps its count in step
    // with the display.
    if (const Ref<Product> item = m_Box->GetProductFromBox()) {
        slot.AddProduct(product.ID, item, OneOf(product.ID));
        InventoryManager::Instance()->AddProductToDisplay(OneOf(product.ID));
        SFXManager::Instance()->PlayPlacingProductSFX();
    }
    InteractionHintsManager::Instance()->UpdateBoxCount(m_Box->Data()->ProductCount);
}

void BoxInteraction::TakeProductFromDisplay() {
    if (!m_CurrentDisplaySlot || !m_CurrentDisplaySlot->HasProduct())
        return;
    m_lastTakeTime = Time::Now();
    const int productID = m_CurrentDisplaySlot->ProductID();
    // An empty box has no product and passes this test, so it may take any product whose box size
    // matches its own.
    if (m_Box->Product() && m_Box->Product()->ID != productID)
        return Warn(PRODUCTS_MUSTBE_SAME);
    // `AddProduct` leaves it to its caller to make sure that the unit fits; this is that check.
    if (m_Box->Full())
        return Warn(FULL_BOX);
    if (IDManager::Instance()->ProductSO(productID)->GridLayoutInBox.boxSize != m_Box->Size())
        return Warn(BOX_DOESNT_MATCH);

    if (const Ref<Product> item = m_CurrentDisplaySlot->TakeProductFromDisplay()) {
        m_Box->AddProduct(productID, item);
        InventoryManager::Instance()->RemoveProductFromDisplay(OneOf(productID));
        SFXManager::Instance()->PlayPlacingProductSFX();
    }
    InteractionHintsManager::Instance()->UpdateBoxCount(m_Box->Data()->ProductCount);
}

void BoxInteraction::DropBox() {
    // A refused drop leaves placing mode on, so the player can move the hologram and try again.
    if (!PlayerObjectHolder::Instance()->DropObject())
        return;
    Leave();
    SFXManager::Instance()->PlayDroppingBoxSFX();
}

// Needs a current rack slot. The order decides which warning is shown when several apply. An ID of
// -1 means none: a slot with units of product 12 refuses a box recorded as product 7, a slot
// holding only boxes without a product refuses a filled one, and a slot with box ID -1 accepts any
// box type.
std::optional<InteractionWarningType> BoxInteraction::RackRefusal() const {
    const RackSlot& slot = *m_CurrentRackSlot;
    const RackSlotData& stored = *slot.Data();
    if (stored.ProductID != -1 && stored.TotalProductCount() > 0 && stored.ProductID != m_Box->Data()->ProductID)
        return PRODUCTS_MUSTBE_SAME;
    if (stored.BoxCount() > 0 && stored.ProductID == -1 && m_Box->Product())
        return PRODUCTS_MUSTBE_SAME;
    if (slot.CurrentBoxID() != -1 && slot.CurrentBoxID() != m_Box->BoxID())
        return BOX_DOESNT_MATCH;
    if (slot.Full())
        return FULL_RACK;
    return std::nullopt;
}

void BoxInteraction::PlaceBoxToRack() {
    if (!m_CurrentRackSlot || !m_Box)
        return;
    if (const std::optional<InteractionWarningType> refusal = RackRefusal())
        return Warn(*refusal);

    PlayerObjectHolder::Instance()->PlaceBoxToRack();
    // Set before the slot takes the box, because `BoxPlacingMode` ignores new overlaps only for a
    // racked box.
    m_Box->SetRacked(true);
    m_CurrentRackSlot->AddBox(m_Box->BoxID(), m_Box);
    Leave();
    SFXManager::Instance()->PlayDroppingBoxSFX();
}

void BoxInteraction::ThrowIntoTrashBin() {
    Log::Info("ThrowIntoTrashBin");
    // The tutorial's only box must not be lost before it is shelved.
    const Ref<OnboardingManager> tutorial = OnboardingManager::Instance();
    if (tutorial && !tutorial->SkipOnboarding && tutorial->Step() <= OnboardingManager::kAimAtDisplay)
        return PlayerInteraction::Instance()->OnThrow();

    PlayerObjectHolder::Instance()->ThrowObjectToBin();
    // The record leaves the inventory while the box still holds it, before `ResetBox` empties the
    // box for its next use.
    InventoryManager::Instance()->RemoveBox(m_Box->Data());
    Pool::Despawn(m_Box->Owner());
    m_Box->ResetBox();
    Leave();
    SFXManager::Instance()->PlayDroppingBoxSFX();
    OnboardingManager::AdvanceFrom(OnboardingManager::kThrowBoxAway);
}

// Must come after the last use of `m_Box` in a caller. Once it is null, `Update` and the input
// handlers do nothing until another box is set.
void BoxInteraction::Leave() {
    m_Box = nullptr;
    m_PlacingMode = false;
    PlayerInteraction::Instance()->InteractionEnd(this);
}

} // namespace tb
