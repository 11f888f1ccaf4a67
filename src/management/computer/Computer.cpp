/*
 * Runs the computer on the desk: sitting down at it, leaving it, and moving the desk itself.
 * Opening switches to the computer's camera, fades in the desktop and takes the controls from the
 * player. The leave button goes through an interstitial to the general cancel, while Back closes
 * the screen and puts the player beside the desk. The position is kept in the save data.
 */
#include "management/computer/Computer.h"

#include "foundation/save/SaveManager.h"
#include "management/computer/ComputerInteraction.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/ui/CanvasGroup.h"
#include "services/ads/Interstitials.h"
#include "world/furniture/FurniturePlacer.h"
#include "world/furniture/FurniturePlacingMode.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"
#include "world/player/PlayerController.h"
#include "world/screen/GameScene.h"

namespace tb {
namespace {

constexpr float kNeverPlaced = 9.9999994e-11f; // squared metres from the origin
constexpr float kDesktopDelay = 0.2f;          // seconds of real time
constexpr float kDesktopFade = 0.15f;

/// The desk may have been turned to face a wall or a shelf, which puts the spot inside it or beyond it.
bool HasRoomToStand(const CharacterController& body, Vec3 desk, Vec3 spot) {
    const float radius = body.Size().x / 2;
    // The sphere's lowest point ends 0.1 above the floor, so the floor itself does not count as an
    // obstacle.
    const Vec3 knee = kUp * (radius + 0.1f);
    // The player's own body may be standing on the spot and must not block it.
    const LayerMask solids = body.m_Blockers.Without({Layer::Player});
    const Ray fromDesk{desk + knee, Normalized(spot - desk)};
    // The ray finds a wall between the desk and the spot, and the sphere finds something solid at
    // the spot itself. Either one alone would miss the other case.
    return !Physics::Raycast(fromDesk, glm::distance(desk, spot), solids, Physics::Triggers::Ignore) &&
           !Physics::CheckSphere(spot + knee, radius, solids);
}

} // namespace

void Computer::Start() {
    m_TransformData = SaveManager::Instance()->Progression->ComputerTransform;
    // A saved position within about a hundredth of a millimetre of the origin counts as none, and
    // the scene's own pose is saved instead.
    if (SquaredLength(m_TransformData->Position) < kNeverPlaced)
        PlaceComputer();
    else
        Owner().SetPose(m_TransformData->Position, m_TransformData->Rotation);
    m_PlacingMode->SubscribeToMovingFurnitureInteraction();
}

void Computer::PlaceComputer() { *m_TransformData = {Owner().Position(), Owner().Rotation()}; }

void Computer::SetOpenPC(bool open) {
    m_IsOpen = open;
    m_PCCam->SetActive(open);
    m_Desktop->Owner().SetActive(open);
    // A fade left from the last opening would go on changing the alpha, so it is stopped before
    // the alpha is set to 0.
    m_Desktop->Owner().KillTweens();
    m_Desktop->SetAlpha(0);
    if (open)
        m_Desktop->TweenAlpha(1, kDesktopFade).SetDelay(kDesktopDelay).OnRealTime();
}

bool Computer::InstantInteract() {
    SetOpenPC(true);
    PlayerController::Instance()->EnableController(false, true);
    FirstPersonController::Instance()->cameraRotation = false;
    Veltro::GameScene& screen = Veltro::GameScene::Current();
    screen.SetActiveMovePanel(false);
    screen.SetActiveBtnInteract(Veltro::InteractButtonType::LeaveComputer, true, {}, [this] { Leave(); });
    return true;
}

void Computer::Leave() {
    Interstitials::ShowThen(Interstitials::kQuitPopup, this, [this] {
        // Had the player left while the ad was coming, the cancel would open the pause menu.
        if (m_IsOpen)
            PlayerInteraction::Instance()->OnCancel();
    });
}

void Computer::Back() {
    SetOpenPC(false);
    Object& player = PlayerController::Instance()->Owner();
    // Without room the player stays where they stood on sitting down, and is not pushed into a
    // wall.
    if (HasRoomToStand(*player.Get<CharacterController>(), Owner().Position(), m_PlayerPosition->Position()))
        player.SetPose(m_PlayerPosition->Position(), m_PlayerPosition->Rotation());
}

bool Computer::HoldingInteract() {
    ComputerInteraction::Instance()->SetPlacingMode(true);
    StartPlacingMode();
    return true;
}

void Computer::StartPlacingMode() { FurniturePlacer::Instance()->StartMoving(m_PlacingMode); }

} // namespace tb
