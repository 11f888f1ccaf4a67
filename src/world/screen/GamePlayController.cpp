/*
 * Space saves the progress during play and quitting saves it again, through the same call.
 */
#include "world/screen/GamePlayController.h"

#include "foundation/save/SaveManager.h"
#include "platform/input/Input.h"

namespace tb::Veltro {

void GamePlayController::Update() {
    if (Input::WasPressed(Key::Space))
        SaveManager::Instance()->Save();
}

void GamePlayController::OnQuit() { SaveManager::Instance()->Save(); }

} // namespace tb::Veltro
