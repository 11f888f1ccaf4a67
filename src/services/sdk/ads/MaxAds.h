/*
 * Declares the integration for the three mediated formats, with the state it keeps between a
 * request and the SDK's answering signal. A show stores its actions here, and the load handlers
 * update the retry counts and predicted revenues.
 */
#pragma once

#include "platform/core/Signal.h"
#include "platform/motion/Routine.h"
#include "services/sdk/ads/BaseAdsIntegration.h"

namespace tb::VeltroSDK {

/// Banners, interstitials and rewarded videos through the ad-mediation SDK.
class MaxAds final : public BaseAdsIntegration {
public:
    // Raised on each successful load, after the predicted revenue has been updated.
    Signal<> OnInterstitialLoaded;
    Signal<> OnRewardLoaded;

    std::string IntegrationName() const override { return "MaxAds"; }
    bool IsLoadedInterstitial() const override;
    bool IsLoadedRewardedVideo() const override;

    /// Of the ad that was loaded last.
    double InterstitialPredictedRevenue() const { return m_InterstitialRevenue; }
    double RewardPredictedRevenue() const { return m_RewardRevenue; }

private:
    void _Initialize(Action onSuccess) override;
    void _ShowBanner() override;
    void _HideBanner() override;
    void _LoadInterstitial() override;
    void _ShowInterstitial(Action onClose, const std::string& placement) override;
    void _LoadRewardedVideo() override;
    void _ShowRewardedVideo(Action reward, Action onFail, Action close, const std::string& placement) override;

    void OnSdkInitialized(bool started);
    void SetUpBanner();
    void SetUpInterstitial();
    void SetUpRewarded();
    void EndInterstitial();
    RoutineHandle RetryLater(int& retryCount, void (BaseAdsIntegration::*retry)());

    // Failed loads since the last success; a successful load sets its format's count back to 0.
    int bannerRetryCount = 0;
    int interstitialRetryCount = 0;
    int rewardRetryCount = 0;
    Action onInterstitialClose, onRewardRW, onCloseRW, onFailRW;
    // Kept across failed starts and run once, when the SDK has started.
    Action m_OnStarted;
    RoutineHandle m_BannerRetry;
    // Zero until the first ad of the format has loaded.
    double m_InterstitialRevenue = 0;
    double m_RewardRevenue = 0;
};

} // namespace tb::VeltroSDK
