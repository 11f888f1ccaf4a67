#pragma once

#include "foundation/time/DateTime.h"
#include "services/ads/native/NativeAdView.h"

namespace tb {

class Button;

/// A native ad in one row, renewed while it is on screen. After a failed load it tries again every 5 seconds.
class Native_Small_Static_Ad_Format final : public NativeAdView {
public:
    Native_Small_Static_Ad_Format() : NativeAdView(5) {}

    Ref<Object> mainPanel;
    Ref<Button> goButton;
    float reloadTime = 20; // seconds

    void RequestNativeAd() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    void OnLoaded() override;
    void OnFailed() override;
    void FillAndRegister();
    void ReloadIn(float seconds);

    bool disconnectInternet = false; // the last load failed
    DateTime lastTimeShow;
    RoutineHandle reloadNative;
};

} // namespace tb
