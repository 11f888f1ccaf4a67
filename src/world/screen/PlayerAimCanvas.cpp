/*
 * Hooks the aim dot up to the player controller's signal when the scene starts.
 */
#include "world/screen/PlayerAimCanvas.h"

#include "world/player/PlayerController.h"

namespace tb {

void PlayerAimCanvas::Start() {
    PlayerController::Instance()->onControllerEnabled.Connect(this, &PlayerAimCanvas::OnControllerEnabled);
}

} // namespace tb
