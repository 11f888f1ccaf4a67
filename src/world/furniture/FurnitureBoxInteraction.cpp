/*
 * Turns the player's buttons into actions on the carried furniture box. SetInteractable supplies
 * the box, OnEnable connects the buttons, and Update either looks for a trash bin under the aim or
 * advances a held sale. Placing mode suspends both. Selling, binning, unboxing, throwing and
 * putting down all finish in Leave, which drops the box and ends the interaction. Unboxing then
 * passes the new piece to FurniturePlacer and makes it the player's next interactable.
 */
#include "world/furniture/FurnitureBoxInteraction.h"

#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutManager.h"
#include "management/money/MoneyManager.h"
#include "platform/core/Time.h"
#include "platform/scene/Pool.h"
#include "presentation/audio/SFXManager.h"
#include "world/carrying/PlayerObjectHolder.h"
#include "world/carrying/TrashBin.h"
#include "world/catalogue/FurnitureSO.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/furniture/Furniture.h"
#include "world/furniture/FurnitureBox.h"
#include "world/furniture/FurnitureGenerator.h"
#include "world/furniture/FurnitureManager.h"
#include "world/furniture/FurniturePlacer.h"
#include "world/hints/HighlightManager.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/inventory/InventoryManager.h"
#include "world/racks/Rack.h"
#include "world/racks/RackManager.h"
#include "world/screen/GameScene.h"

namespace tb {

namespace {

// Finds the object under which a piece belongs by the component it carries. An empty result makes
// OpenBox stop before placing begins.
Ref<Object> ManagerOf(const Object& piece) {
    if (piece.Get<Display>())
        return DisplayManager::Instance()->Owner();
    if (piece.Get<Checkout>())
        return CheckoutManager::Instance()->Owner();
    if (piece.Get<Furniture>())
        return FurnitureManager::Instance()->Owner();
    if (piece.Get<Rack>())
        return RackManager::Instance()->Owner();
    return {};
}

} // namespace

Ref<IInteractable> FurnitureBoxInteraction::Interactable() const { return m_Box; }

// Must come before the component is enabled, because OnEnable connects nothing without a box.
// Forgetting the old bin makes one already in view count as a change.
void FurnitureBoxInteraction::SetInteractable(Ref<IInteractable> interactable) {
    m_Box = interactable.As<FurnitureBox>();
    m_PlacingMode = m_HoldingSellButton = false;
    m_CurrentTrashBin = {};
    CheckForInteraction();
}

void FurnitureBoxInteraction::OnEnable() {
    if (!m_Box)
        return;
    PlayerInteraction& player = *PlayerInteraction::Instance();
    player.onUse.Connect(this, &FurnitureBoxInteraction::OnUse);
    player.onDrop.Connect(this, &FurnitureBoxInteraction::OnDrop);
    player.onCancel.Connect(this, &FurnitureBoxInteraction::OnCancel);
    player.onSell.Connect(this, &FurnitureBoxInteraction::OnSell);
    player.onThrow.Connect(this, &FurnitureBoxInteraction::OnThrow);
    player.onRotate.Connect(this, &FurnitureBoxInteraction::OnRotate);
    SFXManager::Instance()->PlayPickingUpBoxSFX();
    ShowButtons();
}

void FurnitureBoxInteraction::OnDisable() {
    // The player may already be gone when this runs.
    if (const Ref<PlayerInteraction> player = PlayerInteraction::Instance())
        player->StopListening(this);
}

// During a held sale the aim is not followed, so the bin and the buttons stay as they were.
void FurnitureBoxInteraction::Update() {
    if (!m_Box || m_PlacingMode)
        return;
    if (PlayerInteraction::Instance()->Pause()) // the release would go unheard
        SetHoldingSell(false);
    if (m_HoldingSellButton)
        AdvanceSellHold();
    else
        CheckForInteraction();
}

void FurnitureBoxInteraction::CheckForInteraction() {
    const auto hit =
        Physics::Raycast(PlayerInteraction::Instance()->AimRay(), m_MaxRaycastDistance, m_BoxInteractionLayer);
    const Ref<TrashBin> bin = hit ? hit->collider->Get<TrashBin>() : nullptr;
    // Highlight and buttons are touched only when the bin changes, not on every frame.
    if (std::exchange(m_CurrentTrashBin, bin) == bin)
        return;
    HighlightManager::Instance()->SetHighlight(bin ? bin->Get<Highlightable>() : nullptr);
    ShowButtons();
}

void FurnitureBoxInteraction::ShowButtons() const {
    using enum Veltro::InteractButtonType;
    Veltro::GameScene& screen = Veltro::GameScene::Current();
    if (m_PlacingMode)
        screen.ShowOnly({Cancel, Rotate});
    else
        screen.ShowOnly({Sell, Drop, Throw});
    // Use is available in both modes and is added after ShowOnly, which would otherwise hide it.
    screen.ShowButton(Use, m_PlacingMode ? "_putDown" : m_CurrentTrashBin ? "_throwAway" : "_unbox");
}

void FurnitureBoxInteraction::OnUse(bool down) {
    if (!m_Box || !down)
        return;
    // Placing is tested first: the remembered bin is not refreshed in that mode and must not
    // decide what the button does.
    if (m_PlacingMode)
        return DropBox();
    if (!m_CurrentTrashBin)
        return OpenBox();
    Dispose();
    SFXManager::Instance()->PlayDroppingBoxSFX();
}

void FurnitureBoxInteraction::OnDrop() {
    if (!m_Box || std::exchange(m_PlacingMode, true))
        return;
    // Update no longer advances a sale in placing mode, so a running hold ends here.
    SetHoldingSell(false);
    PlayerObjectHolder::Instance()->StartPlacingMode();
    ShowButtons();
}

void FurnitureBoxInteraction::OnCancel() {
    if (!m_Box || !m_PlacingMode || PlayerInteraction::Instance()->Pause())
        return;
    m_PlacingMode = false;
    PlayerObjectHolder::Instance()->CancelPlacingMode();
    ShowButtons();
}

void FurnitureBoxInteraction::OnRotate(bool clockvise) {
    if (m_Box && m_PlacingMode)
        PlayerObjectHolder::Instance()->Rotate(clockvise);
}

// If the throw is refused, the box stays in the hands and the mode goes on.
void FurnitureBoxInteraction::OnThrow() {
    if (m_Box && !m_PlacingMode && PlayerObjectHolder::Instance()->ThrowObject())
        Leave();
}

void FurnitureBoxInteraction::OnSell(bool down) { SetHoldingSell(down && m_Box && !m_PlacingMode); }

// Listeners hear only real changes, and each new hold starts again from zero.
void FurnitureBoxInteraction::SetHoldingSell(bool holding) {
    if (std::exchange(m_HoldingSellButton, holding) == holding)
        return;
    m_HoldingTime = 0;
    PlayerInteraction::Instance()->onHoldingStateChanged.Raise(holding);
}

void FurnitureBoxInteraction::AdvanceSellHold() {
    m_HoldingTime += Time::Delta();
    // Progress is raised before the limit is tested. With 1.2 s needed, 0.6 s gives 0.5, and the
    // last value may go slightly above 1.
    PlayerInteraction::Instance()->onHolding.Raise(m_HoldingTime / m_HoldingInteractionTime);
    if (m_HoldingTime >= m_HoldingInteractionTime)
        SellFurniture();
}

// For half of what it cost.
void FurnitureBoxInteraction::SellFurniture() {
    // The price must be read before Dispose, which resets the record's furniture id. A piece that
    // cost 200 brings 100.
    MoneyManager::Instance()->MoneyTransition(m_Box->Data()->Furniture()->Cost * 0.5f,
                                              MoneyManager::TransitionType::FURNITURE_SALE);
    Dispose();
}

// When the spot is refused, nothing changes and the player can go on aiming.
void FurnitureBoxInteraction::DropBox() {
    if (!PlayerObjectHolder::Instance()->DropObject())
        return;
    Leave();
    SFXManager::Instance()->PlayDroppingBoxSFX();
}

// Spawns the piece before touching the box, so an unknown id leaves the box in the hands. A local
// handle is needed because Leave empties m_Box. The record given to the placer is a copy: the
// box's own record loses its furniture id when the box returns to the pool, while the copy has to
// last until the piece is put down.
void FurnitureBoxInteraction::OpenBox() {
    const Ref<FurnitureBox> box = m_Box;
    const Ref<Object> piece =
        FurnitureGenerator::Instance()->SpawnFurniture(box->Data()->FurnitureID, box->FurnitureSpawnPosition());
    if (!piece)
        return;
    box->OpenBox();
    Leave();
    PlayerObjectHolder::Instance()->ThrowObjectToBin();
    InventoryManager::Instance()->RemoveBox(box->Data());

    const Ref<Object> manager = ManagerOf(*piece);
    if (!manager)
        return;
    piece->SetParent(manager);
    // FurniturePlacer refuses to put the piece down until it has grown back to full scale.
    piece->SetLocalScale(0);
    piece->TweenScale(1, m_ScaleUpSpeed);

    // The other kinds join their managers by themselves when they are put down.
    FurniturePlacer::Instance()->StandInFor(std::make_shared<FurnitureBoxData>(*box->Data()),
                                            [counter = piece->Get<Checkout>()] {
                                                if (counter)
                                                    CheckoutManager::Instance()->AddCheckout(counter);
                                            });
    PlayerInteraction& player = *PlayerInteraction::Instance();
    player.m_CurrentInteractable = piece->Get<IInteractable>();
    player.Interact(true, false);
}

// The record leaves the inventory while it still names its furniture; ResetBox then clears the id.
// Leave comes last because it empties m_Box.
void FurnitureBoxInteraction::Dispose() {
    PlayerObjectHolder::Instance()->ThrowObjectToBin();
    InventoryManager::Instance()->RemoveBox(m_Box->Data());
    Pool::Despawn(m_Box->Owner());
    m_Box->ResetBox();
    Leave();
}

// Ending the hold first lets listeners of the sale progress hear that it is over.
void FurnitureBoxInteraction::Leave() {
    SetHoldingSell(false);
    m_Box = {};
    m_PlacingMode = false;
    PlayerInteraction::Instance()->InteractionEnd(this);
}

} // namespace tb
