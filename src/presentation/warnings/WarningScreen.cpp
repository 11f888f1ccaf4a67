/*
 * Switches the game between play and a modal screen with one flag: interaction, looking, movement,
 * the screen itself and the time scale change together. Hiding sets the scale to 1, whatever it
 * was before.
 */
#include "presentation/warnings/WarningScreen.h"

#include "platform/core/Time.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"

namespace tb {

void WarningScreen::SetShow(bool show) {
    PlayerInteraction::Instance()->SetPause(show);
    const Ref<FirstPersonController> player = FirstPersonController::Instance();
    player->SetCameraInteraction(!show);
    player->SetMovementInteraction(!show);
    player->cameraRotation = !show;
    Owner().SetActive(show);
    Time::SetScale(show ? 0 : 1);
}

} // namespace tb
