/*
 * Guards the integrations: the public calls check the shared flags, then pass on to the underscore
 * methods that a subclass overrides. A load goes through only when the integration has started, no
 * load of that format is running and no ad is ready. A show with nothing ready turns into a load
 * request. The flags are only read here; the subclasses must set and clear them.
 */
#include "services/sdk/ads/BaseAdsIntegration.h"

#include "platform/core/Callbacks.h"
#include "platform/services/Services.h"
#include "services/sdk/ads/AdsDatabase.h"
#include "services/sdk/bridge/BridgedProperties.h"
#include "services/sdk/threads/ThreadUtils.h"

namespace tb::VeltroSDK {

bool BaseAdsIntegration::RequireStarted() {
    if (!isInitialized)
        _Initialize({});
    // Read again after `_Initialize`, so the request goes on only if the start finished within
    // that call.
    return isInitialized;
}

void BaseAdsIntegration::Initialize(Action onSuccess) {
    isInitialized ? RunIfSet(onSuccess) : _Initialize(std::move(onSuccess));
}

void BaseAdsIntegration::ShowBanner() {
    if (RequireStarted())
        _ShowBanner();
}

void BaseAdsIntegration::HideBanner() {
    if (RequireStarted())
        _HideBanner();
}

void BaseAdsIntegration::LoadInterstitial() {
    if (RequireStarted() && !onLoadingInterstitial && !IsLoadedInterstitial())
        _LoadInterstitial();
}

void BaseAdsIntegration::LoadRewardedVideo() {
    if (RequireStarted() && !onLoadingRewardedVideo && !IsLoadedRewardedVideo())
        _LoadRewardedVideo();
}

void BaseAdsIntegration::LoadOpenAds(Action onSuccess) {
    // `onSuccess` is handed on only when this call really starts a load; otherwise it is dropped.
    if (RequireStarted() && !onLoadingOpenAds && !IsLoadedOpenAds())
        _LoadOpenAds(std::move(onSuccess));
}

void BaseAdsIntegration::ShowInterstitial(Action onClose, const std::string& placement) {
    if (!isInitialized || !IsLoadedInterstitial()) {
        // The caller's action runs before the new load, so the game goes on without waiting for an
        // ad.
        RunIfSet(onClose);
        return LoadInterstitial();
    }
    _ShowInterstitial(std::move(onClose), placement);
    // Counted once the ad is handed to the integration, without waiting for it to be displayed or
    // closed.
    AdsDatabase::SetNumberAdsToday(AdsDatabase::NumberAdsToday() + 1);
    AdsDatabase::SetNumberAdsThisSession(AdsDatabase::NumberAdsThisSession() + 1);
}

void BaseAdsIntegration::ShowRewardedVideo(Action actionReward, Action actionOnFail, Action actionClose,
                                           const std::string& placement) {
    if (!isInitialized || !IsLoadedRewardedVideo()) {
        // Only the failure action runs; neither the reward nor the close action follows.
        RunIfSet(actionOnFail);
        return LoadRewardedVideo();
    }
    _ShowRewardedVideo(std::move(actionReward), std::move(actionOnFail), std::move(actionClose), placement);
}

void BaseAdsIntegration::ShowOpenAds(const std::string& placementName, Action actionClose) {
    if (isInitialized && IsLoadedOpenAds())
        return _ShowOpenAds(placementName, std::move(actionClose));
    // Shows the ad as soon as the load succeeds. The name and action are captured by copy because
    // the caller's references may be gone by then.
    LoadOpenAds([=, this] { ShowOpenAds(placementName, actionClose); });
}

void BaseAdsIntegration::LogAdRevenue(AdType adType, std::string adPlatform, double value, std::string currency,
                                      bool isSubRev) {
    // The arguments are captured by copy since the task may outlive the call. The level attributes
    // are read inside it, and so on the main thread.
    ThreadUtils::RunOnMainThread([=] {
        AnalyticsParameters parameters{{"ad_platform", adPlatform},
                                       {"ad_format", AdTypeExtension::ToLogString(adType)},
                                       {"value", value},
                                       {"currency", currency}};
        Services::Analytics().LogEvent("ad_impression", parameters);
        if (isSubRev)
            Services::Analytics().LogEvent("sub_revenue", parameters);
        // Added after the first events are sent, so only `ad_revenue_sdk` carries the level and
        // its mode.
        parameters["level"] = std::int64_t(CurrentLevelAttribute::Value());
        parameters["level_mode"] = CurrentLevelModeAttribute::Value();
        Services::Analytics().LogEvent("ad_revenue_sdk", parameters);
    });
}

void BaseAdsIntegration::LogAdView(AdType adType, std::string adPlatform, std::string placement) {
    ThreadUtils::RunOnMainThread([=] {
        Services::Analytics().LogEvent("ad_view", {{"ad_platform", adPlatform},
                                                   {"ad_format", AdTypeExtension::ToLogString(adType)},
                                                   {"placement", placement},
                                                   {"device_id", DeviceIdAttribute::Value()}});
    });
}

} // namespace tb::VeltroSDK
