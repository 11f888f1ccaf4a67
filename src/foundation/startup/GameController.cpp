#include "foundation/startup/GameController.h"

#include "foundation/startup/StartLoading.h"

namespace tb {

void GameController::Start() {
    s_Instance = this;
    Owner().KeepAcrossScenes();
    Init();
}

void GameController::Init() { InitLoadScence(); }

void GameController::InitLoadScence() {
    if (startLoading)
        startLoading->Init();
}

} // namespace tb
