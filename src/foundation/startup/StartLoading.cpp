/*
 * Loads the gameplay scene in the background while two routines run side by side: one moves the
 * bar with the load's progress, the other changes the caption every second.
 */
#include "foundation/startup/StartLoading.h"

#include "foundation/framework/constants/SceneName.h"
#include "platform/core/Application.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tb {

void StartLoading::Init() {
    Application::Current().targetFrameRate = 60;
    progressBar->SetFillAmount(0);
    ChangeScene();
    StartRoutine(LoadingText());
}

void StartLoading::ChangeScene() { StartRoutine(ChangeSceneHandle(SceneName::GAME_PLAY)); }

Routine StartLoading::ChangeSceneHandle(std::string sceneLoad) {
    constexpr float kPrepared = 0.9f; // where the progress stands until the scene takes over
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(sceneLoad);
    while (!load->isDone) {
        // The bar is full at 0.9: a progress of 0.45 shows as half, and anything above 0.9 is
        // clamped to 1.
        progressBar->SetFillAmount(Clamp01(load->progress / kPrepared));
        co_await NextFrame();
    }
}

Routine StartLoading::LoadingText() {
    // The loop has no exit of its own; the caption cycles until the routine is stopped from
    // outside.
    for (;;) {
        for (const char* caption : {"Loading .", "Loading..", "Loading..."}) {
            txtLoading->SetText(caption);
            co_await Seconds(1);
        }
    }
}

} // namespace tb
