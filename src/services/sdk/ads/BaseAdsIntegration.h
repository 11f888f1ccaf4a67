#pragma once

#include "platform/core/Ref.h"
#include "services/sdk/ads/AdType.h"

#include <string>

namespace tb::VeltroSDK {

/// One ad network behind the SDK's ads layer. A request to one that has not started starts it and is dropped, running
/// its failure or close action. An integration overrides the formats that it has.
class BaseAdsIntegration : public Referable {
public:
    using Action = std::function<void()>;

    bool onLoadingInterstitial = false;
    bool onLoadingRewardedVideo = false;
    bool onLoadingOpenAds = false;
    bool onInitializing = false;
    bool isInitialized = false;

    virtual std::string IntegrationName() const = 0;
    virtual bool IsLoadedInterstitial() const { return false; }
    virtual bool IsLoadedRewardedVideo() const { return false; }
    virtual bool IsLoadedOpenAds() const { return false; }

    void Initialize(Action onSuccess);
    void ShowBanner();
    void HideBanner();
    void LoadInterstitial();
    void LoadRewardedVideo();
    void LoadOpenAds(Action onSuccess);
    void ShowInterstitial(Action onClose, const std::string& placement);
    void ShowRewardedVideo(Action actionReward, Action actionOnFail, Action actionClose, const std::string& placement);
    void ShowOpenAds(const std::string& placementName, Action actionClose);

    // From any thread.
    static void LogAdRevenue(AdType adType, std::string adPlatform, double value, std::string currency, bool isSubRev);
    static void LogAdView(AdType adType, std::string adPlatform, std::string placement);

protected:
    virtual void _Initialize(Action onSuccess) = 0;
    virtual void _SetupBanner() {}
    virtual void _ShowBanner() {}
    virtual void _HideBanner() {}
    virtual void _LoadInterstitial() {}
    virtual void _ShowInterstitial(Action /*onClose*/, const std::string& /*placement*/) {}
    virtual void _LoadRewardedVideo() {}
    virtual void _ShowRewardedVideo(Action /*reward*/, Action /*onFail*/, Action /*close*/, const std::string&) {}
    virtual void _LoadOpenAds(Action /*onSuccess*/) {}
    virtual void _ShowOpenAds(const std::string& /*placementName*/, Action /*actionClose*/) {}

private:
    /// Starts it when it has not.
    bool RequireStarted();
};

} // namespace tb::VeltroSDK
