/*
 * Loads scene 1 in the background, but lets it activate only after the timed bar has run or the
 * load reports done.
 */
#include "presentation/menus/Loading.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Slider.h"
#include "services/ads/AppOpenAdManager.h"

namespace tb {

void Loading::OnCreate() { Application::Current().targetFrameRate = 60; }

Routine Loading::LoadScene() {
    constexpr float kAdFrom = 0.9f;
    constexpr float kLeaveAt = 0.95f;
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(1);
    load->allowActivation = false;
    float remaining = fakeLoadTime;
    while (!load->isDone && loadingSlider->Value() < kLeaveAt) {
        remaining -= Time::Delta();
        // With 8 seconds, the ad is offered from 7.2 (value 0.9) and the loop ends at about 7.6
        // (0.95). A time of zero fills the bar at once.
        const float value = fakeLoadTime > 0 ? 1 - remaining / fakeLoadTime : 1;
        loadingSlider->SetValue(value);
        if (value >= kAdFrom)
            AppOpenAdManager::Instance().ShowAdIfAvailable();
        co_await NextFrame();
    }
    load->allowActivation = true;
}

} // namespace tb
