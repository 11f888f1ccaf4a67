#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Slider;

/// A loading screen that holds the second scene back behind a timed bar, and offers the app-open ad near its end.
class Loading final : public Component {
public:
    Ref<Slider> loadingSlider;
    float fakeLoadTime = 8; // seconds of game time

private:
    void OnCreate() override;
    void Start() override { StartRoutine(LoadScene()); }
    Routine LoadScene();
};

} // namespace tb
