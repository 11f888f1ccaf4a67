/*
 * Runs requests at once when the SDK is ready, else queues them in order until OnInitAdmobDone.
 */
#include "services/ads/native/NativeAdsManager.h"

#include "platform/core/Callbacks.h"

namespace tb {

void NativeAdsManager::InitNativeAds(std::function<void()> action) {
    nativeAdsLoaded ? RunIfSet(action) : actionRequestSuccess.push_back(std::move(action));
}

void NativeAdsManager::OnInitAdmobDone() {
    // Set before draining, so an action that calls InitNativeAds again runs directly.
    nativeAdsLoaded = true;
    ShowNative();
}

void NativeAdsManager::ShowNative() {
    while (!actionRequestSuccess.empty()) {
        // Taken off the queue before it runs, so it cannot run twice.
        const std::function<void()> action = std::move(actionRequestSuccess.front());
        actionRequestSuccess.pop_front();
        RunIfSet(action);
    }
}

} // namespace tb
