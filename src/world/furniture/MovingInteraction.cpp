/*
 * Turns the player's input into moves of one piece. SetInteractable has to name the piece before
 * OnEnable, which returns early without one and then connects no input. Putting down and packing
 * both end the interaction, while OnDisable lets go of the piece and the input.
 */
#include "world/furniture/MovingInteraction.h"

#include "presentation/audio/SFXManager.h"
#include "presentation/warnings/WarningSystem.h"
#include "world/furniture/FurniturePlacer.h"
#include "world/furniture/Piece.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/screen/GameScene.h"

namespace tb {

Ref<IInteractable> MovingInteraction::Interactable() const { return m_Piece; }

void MovingInteraction::SetInteractable(Ref<IInteractable> interactable) {
    m_Piece = interactable.As<Piece>();
    m_Piece->StartPlacingMode();
}

void MovingInteraction::OnEnable() {
    if (!m_Piece)
        return;
    PlayerInteraction& player = *PlayerInteraction::Instance();
    player.onRotate.Connect(this, &MovingInteraction::OnRotate);
    player.onClose.Connect(this, &MovingInteraction::OnClose);
    player.onUse.Connect(this, &MovingInteraction::OnUse);
    player.onStartedMovingFurniture.Raise(true);

    using enum Veltro::InteractButtonType;
    Veltro::GameScene::Current().ShowOnly({Rotate, Pack});
    Veltro::GameScene::Current().ShowButton(Use, "_putDown");
}

void MovingInteraction::OnDisable() {
    const Ref<PlayerInteraction> player = PlayerInteraction::Instance();
    // Emptying m_Piece here makes a second call stop at this line, so the end of the move is not
    // raised again.
    if (!std::exchange(m_Piece, {}) || !player)
        return;
    player->StopListening(this);
    player->onStartedMovingFurniture.Raise(false);
}

void MovingInteraction::OnUse(bool down) {
    if (down)
        PlaceFurniture();
}

void MovingInteraction::OnRotate(bool clockvise) {
    if (m_Piece)
        FurniturePlacer::Instance()->Rotate(clockvise);
}

void MovingInteraction::PlaceFurniture() {
    // OnDisable empties m_Piece, so this copy keeps the piece at hand for Place after the
    // interaction has ended.
    const Ref<Piece> piece = m_Piece;
    if (!piece || !FurniturePlacer::Instance()->PlaceFurniture())
        return;
    PlayerInteraction::Instance()->InteractionEnd(this);
    SFXManager::Instance()->PlayDroppingBoxSFX();
    piece->Place();
}

void MovingInteraction::OnClose() {
    const Ref<Piece> piece = m_Piece;
    if (!piece)
        return;
    if (piece->HoldsStock())
        return WarningSystem::Instance()->RaiseInteractionWarning(InteractionWarningType::DISPLAY_HAS_PRODUCT);
    FurniturePlacer::Instance()->BoxUp();
    piece->Despawn();
    // Has to come before PackIntoBox, which hands the box to a player who is in no mode.
    PlayerInteraction::Instance()->InteractionEnd(this);
    FurniturePlacer::PackIntoBox(piece->ID(), piece->Owner().Position());
}

} // namespace tb
