#pragma once

#include "platform/scene/SceneSingleton.h"

#include <deque>

namespace tb {

/// Holds back the requests of native-ad views until the mobile-ads SDK is ready.
class NativeAdsManager final : public SceneSingleton<NativeAdsManager> {
public:
    bool nativeAdsLoaded = false; // the SDK is ready

    /// At once when the SDK is ready.
    void InitNativeAds(std::function<void()> action);
    void OnInitAdmobDone();
    void ShowNative();

private:
    std::deque<std::function<void()>> actionRequestSuccess;
};

} // namespace tb
