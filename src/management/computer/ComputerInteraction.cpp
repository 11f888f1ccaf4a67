/*
 * Carries out the player's input at the computer while this interaction is enabled. In placing
 * mode, use and rotate go to the FurniturePlacer and a successful placement ends the interaction.
 * Otherwise cancel closes an open screen, hands control back to the player and ends it the same
 * way. The day's end takes the cancel path too.
 */
#include "management/computer/ComputerInteraction.h"

#include "management/computer/Computer.h"
#include "management/day/DayCycleManager.h"
#include "presentation/audio/SFXManager.h"
#include "world/furniture/FurniturePlacer.h"
#include "world/hints/InteractionHintsManager.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"
#include "world/player/PlayerController.h"
#include "world/screen/GameScene.h"

namespace tb {

Ref<IInteractable> ComputerInteraction::Interactable() const { return m_Computer; }
void ComputerInteraction::SetInteractable(Ref<IInteractable> interactable) { m_Computer = interactable.As<Computer>(); }

void ComputerInteraction::OnCreate() {
    // A second instance turns itself off before it connects, so only the first one answers the
    // day's end.
    if (Instance().Get() != this)
        return SetEnabled(false);
    DayCycleManager::Instance()->OnDayFinished.Connect(this, &ComputerInteraction::OnDayFinished);
}

void ComputerInteraction::OnEnable() {
    PlayerInteraction& player = *PlayerInteraction::Instance();
    player.onUse.Connect(this, &ComputerInteraction::OnUse);
    player.onCancel.Connect(this, &ComputerInteraction::OnCancel);
    player.onRotate.Connect(this, &ComputerInteraction::OnRotate);
    if (m_PlacingMode)
        Veltro::GameScene::Current().ShowOnly({Veltro::InteractButtonType::Place, Veltro::InteractButtonType::Rotate});
}

void ComputerInteraction::OnDisable() {
    if (const Ref<PlayerInteraction> player = PlayerInteraction::Instance())
        player->StopListening(this);
    onComputerInteractionStopped.Raise();
}

void ComputerInteraction::SetPlacingMode(bool placing) {
    // The exchange stores the new mode and yields the old one, so listeners hear of changes only
    // and a repeated call clears no hints.
    if (std::exchange(m_PlacingMode, placing) == placing)
        return;
    InteractionHintsManager::Instance()->Clear();
    PlayerInteraction::Instance()->onStartedMovingFurniture.Raise(placing);
}

void ComputerInteraction::OnUse(bool down) {
    if (m_PlacingMode && down)
        PlaceComputer();
}

void ComputerInteraction::OnRotate(bool clockvise) {
    if (m_PlacingMode)
        FurniturePlacer::Instance()->Rotate(clockvise);
}

void ComputerInteraction::PlaceComputer() {
    // A refusal leaves placing mode on, so the player can turn or move the desk and try again.
    if (!FurniturePlacer::Instance()->PlaceFurniture())
        return;
    m_Computer->PlaceComputer();
    SetPlacingMode(false);
    PlayerInteraction::Instance()->InteractionEnd(this);
    SFXManager::Instance()->PlayDroppingBoxSFX();
}

void ComputerInteraction::OnCancel() {
    // With the screen shut this does nothing, which also lets OnDayFinished call it at any time.
    if (!m_Computer || !m_Computer->OpenPC())
        return;
    m_Computer->Back();
    // FinishTheDay sets its flag before it raises OnDayFinished, so on that path the first
    // argument is false.
    PlayerController::Instance()->EnableController(!DayCycleManager::Instance()->IsDayFinished(), true);
    PlayerInteraction::Instance()->InteractionEnd(this);
    Veltro::GameScene::Current().SetActiveMovePanel(true);
    FirstPersonController::Instance()->cameraRotation = true;
}

// The morning gives the player their legs back, so they must not still be at the screen.
void ComputerInteraction::OnDayFinished() { OnCancel(); }

} // namespace tb
