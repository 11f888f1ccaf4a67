/*
 * Runs the price menu as one of the player's interactions. Begin hands the tag to
 * PlayerInteraction and makes this the current interaction; while enabled with a tag, it closes
 * the menu on cancel or at the end of the day. Closing gives back aiming, walking, looking and
 * touch.
 */
#include "world/pricing/PricingInteraction.h"

#include "management/day/DayCycleManager.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"
#include "world/player/PlayerController.h"
#include "world/pricing/PriceTag.h"
#include "world/pricing/SettingPriceCanvas.h"
#include "world/screen/LeftTouchCanvas.h"

namespace tb {

Ref<IInteractable> PricingInteraction::Interactable() const { return m_PriceTag; }

void PricingInteraction::SetInteractable(Ref<IInteractable> interactable) { m_PriceTag = interactable.As<PriceTag>(); }

void PricingInteraction::Begin(Ref<PriceTag> tag) {
    PlayerInteraction& player = *PlayerInteraction::Instance();
    // Set before the switch, so that the tag is already in place when the interaction changes.
    player.m_CurrentInteractable = tag;
    player.SetCurrentInteraction(Type());
}

void PricingInteraction::OnEnable() {
    // Without a tag there is no menu to close, so nothing is connected.
    if (!m_PriceTag)
        return;
    PlayerInteraction::Instance()->onCancel.Connect(this, &PricingInteraction::ClosePricingMenu);
    DayCycleManager::Instance()->OnDayFinished.Connect(this, &PricingInteraction::OnDayFinished);
}

void PricingInteraction::OnDisable() {
    // Either singleton may already be gone when the scene is torn down, so both are checked.
    if (const Ref<PlayerInteraction> player = PlayerInteraction::Instance())
        player->StopListening(this);
    if (const Ref<DayCycleManager> clock = DayCycleManager::Instance())
        clock->OnDayFinished.Disconnect(this);
}

void PricingInteraction::OnDayFinished() {
    ClosePricingMenu();
    // Must follow the closing, which allows walking again; in the other order the player could
    // walk after the day has ended.
    PlayerController::Instance()->EnableController(false, true);
}

void PricingInteraction::ClosePricingMenu() {
    SettingPriceCanvas::Instance()->SetEnable(false);
    PlayerInteraction& player = *PlayerInteraction::Instance();
    player.SetCanRaycast(true);
    player.InteractionEnd(this);
    player.m_CurrentInteractable = {}; // so that the next aim brings the tag's button back
    FirstPersonController& controller = *FirstPersonController::Instance();
    controller.SetMovementInteraction(true);
    controller.cameraRotation = true;
    LeftTouchCanvas::Instance()->EnableTouch(true);
}

} // namespace tb
