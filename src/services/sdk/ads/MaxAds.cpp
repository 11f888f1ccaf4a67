/*
 * Runs banners, interstitials and rewarded videos through one mediation SDK. `_Initialize` starts
 * the SDK; `OnSdkInitialized` then connects the signals of each format and requests the first ads.
 * From there the signals keep things going: a failed load is retried after a growing wait, and an
 * interstitial or rewarded video that ends or cannot be displayed is followed by a new load. The
 * actions of a show wait in members until a signal runs them.
 */
#include "services/sdk/ads/MaxAds.h"

#include "platform/core/Callbacks.h"
#include "platform/services/Services.h"
#include "services/sdk/bridge/BridgedProperties.h"
#include "services/sdk/config/AdsConfigs.h"
#include "services/sdk/threads/RoutineRunner.h"
#include "services/sdk/utils/LogUtils.h"

namespace tb::VeltroSDK {
namespace {

constexpr int kMostDoublings = 6;

// Throws when the config does not exist, so even the `IsLoaded` queries need it to be set up
// first.
const MaxConfig& Settings() {
    if (!MaxConfig::Instance())
        throw std::logic_error("MaxConfig is not initialized");
    return *MaxConfig::Instance();
}

} // namespace

bool MaxAds::IsLoadedInterstitial() const {
    return Services::Mediation().Interstitial().IsReady(Settings().InterstitialAdUnitId());
}

bool MaxAds::IsLoadedRewardedVideo() const {
    return Services::Mediation().Rewarded().IsReady(Settings().RewardedAdUnitId());
}

void MaxAds::_Initialize(Action onSuccess) {
    // A second call during a running start returns here, so the first caller's action stays in
    // `m_OnStarted`.
    if (std::exchange(onInitializing, true))
        return;
    LogUtils::Log("Start initialize MaxAds");
    m_OnStarted = std::move(onSuccess);
    IAdMediation& sdk = Services::Mediation();
    // Connected before `Initialize`, so that the result cannot be missed; the key and the consent
    // value are also set before the start.
    sdk.onInitialized.Connect(this, &MaxAds::OnSdkInitialized);
    sdk.SetSdkKey(Settings().SDKKey());
    sdk.SetHasUserConsent(GdprValueAttribute::Value());
    sdk.Initialize();
}

void MaxAds::OnSdkInitialized(bool started) {
    IAdMediation& sdk = Services::Mediation();
    // The connection is kept and `onInitializing` stays true, so the result of the new attempt
    // arrives here too.
    if (!started)
        return sdk.Initialize();
    // Later signals must not come back here, or the set-up below would connect its handlers twice.
    sdk.onInitialized.Disconnect(this);
    if (Settings().enableInitDebugMode)
        sdk.ShowMediationDebugger();
    SetUpBanner();
    SetUpInterstitial();
    SetUpRewarded();
    onInitializing = false;
    // Must be set before the loads: `RequireStarted` would otherwise drop them and call
    // `_Initialize` again. The stored action comes last for the same reason, as it may ask for a
    // banner.
    isInitialized = true;
    LoadInterstitial();
    LoadRewardedVideo();
    RunAndClear(m_OnStarted);
}

RoutineHandle MaxAds::RetryLater(int& retryCount, void (BaseAdsIntegration::*retry)()) {
    // The wait doubles with each failure: a count of 0 gives 1 second, 1 gives 2, 5 gives 32, and
    // from 6 on it stays at 64. The cap also keeps the shift within range while the count goes on
    // rising.
    const float wait = float(1 << std::min(retryCount++, kMostDoublings));
    const auto action = [self = Ref<MaxAds>(this), retry] {
        if (self)
            (*self.*retry)();
    };
    return RoutineUtils::StartDelayAction(action, wait);
}

void MaxAds::SetUpBanner() {
    IMediatedBanner& banner = Services::Mediation().Banner();
    banner.Create(Settings().BannerAdUnitId(), {.width = Services::Mediation().IsTablet() ? 520.0f : 320.0f});
    banner.onLoaded.Connect(this, [this](const AdImpression&) { bannerRetryCount = 0; });
    // The handle is kept, unlike for the other formats, so that hiding the banner can cancel the
    // retry.
    banner.onLoadFailed.Connect(
        this, [this](const std::string&, int) { m_BannerRetry = RetryLater(bannerRetryCount, &MaxAds::ShowBanner); });
    banner.onClicked.Connect(this,
                             [this](const AdImpression&) { LogAdView(AdType::Banner, IntegrationName(), "Banner"); });
    banner.onRevenuePaid.Connect(this, [this](const AdImpression& ad) {
        LogAdRevenue(AdType::Banner, IntegrationName(), ad.revenue, "USD", false);
    });
}

void MaxAds::_ShowBanner() { Services::Mediation().Banner().Show(Settings().BannerAdUnitId()); }

void MaxAds::_HideBanner() {
    // A pending retry would call `ShowBanner` and bring the banner back up to 64 seconds after it
    // was hidden.
    RoutineUtils::StopRoutine(m_BannerRetry);
    Services::Mediation().Banner().Hide(Settings().BannerAdUnitId());
}

void MaxAds::SetUpInterstitial() {
    IMediatedAd& interstitial = Services::Mediation().Interstitial();
    interstitial.onLoaded.Connect(this, [this](const AdImpression& ad) {
        interstitialRetryCount = 0;
        // Stored before the signal is raised, so that a listener reads the revenue of the new ad.
        m_InterstitialRevenue = ad.revenue;
        OnInterstitialLoaded.Raise();
        onLoadingInterstitial = false;
    });
    interstitial.onLoadFailed.Connect(this, [this](const std::string&, int) {
        // Cleared before the retry is planned, since `LoadInterstitial` does nothing while this
        // flag is set.
        onLoadingInterstitial = false;
        RetryLater(interstitialRetryCount, &MaxAds::LoadInterstitial);
    });
    interstitial.onDisplayed.Connect(
        this, [this](const AdImpression& ad) { LogAdView(AdType::Interstitial, IntegrationName(), ad.placement); });
    // A failed display ends like a closed ad, so the caller's close action runs and the game is
    // not left waiting.
    interstitial.onDisplayFailed.Connect(this, &MaxAds::EndInterstitial);
    interstitial.onHidden.Connect(this, &MaxAds::EndInterstitial);
}

void MaxAds::_LoadInterstitial() {
    onLoadingInterstitial = true;
    Services::Mediation().Interstitial().Load(Settings().InterstitialAdUnitId());
}

void MaxAds::_ShowInterstitial(Action onClose, const std::string& placement) {
    onInterstitialClose = std::move(onClose);
    Services::Mediation().Interstitial().Show(Settings().InterstitialAdUnitId(), placement);
}

void MaxAds::EndInterstitial() {
    // Emptied as it runs, so one show cannot trigger its close action twice.
    RunAndClear(onInterstitialClose);
    LoadInterstitial();
}

void MaxAds::SetUpRewarded() {
    IMediatedAd& rewarded = Services::Mediation().Rewarded();
    rewarded.onLoaded.Connect(this, [this](const AdImpression& ad) {
        rewardRetryCount = 0;
        m_RewardRevenue = ad.revenue;
        OnRewardLoaded.Raise();
        onLoadingRewardedVideo = false;
    });
    rewarded.onLoadFailed.Connect(this, [this](const std::string&, int) {
        onLoadingRewardedVideo = false;
        RetryLater(rewardRetryCount, &MaxAds::LoadRewardedVideo);
    });
    // Reward and close arrive as separate signals. A video that is hidden without this one runs
    // only the close action.
    rewarded.onReceivedReward.Connect(this, [this](const AdImpression& ad) {
        LogAdView(AdType::Rewarded, IntegrationName(), ad.placement);
        RunAndClear(onRewardRW);
    });
    rewarded.onRevenuePaid.Connect(this, [this](const AdImpression& ad) {
        LogAdRevenue(AdType::Rewarded, IntegrationName(), ad.revenue, "USD", false);
    });
    rewarded.onDisplayFailed.Connect(this, [this](const std::string&, int) {
        // Only the failure action runs; the other two stay stored until the next show replaces
        // them.
        RunAndClear(onFailRW);
        LoadRewardedVideo();
    });
    rewarded.onHidden.Connect(this, [this](const AdImpression&) {
        RunAndClear(onCloseRW);
        LoadRewardedVideo();
    });
}

void MaxAds::_LoadRewardedVideo() {
    onLoadingRewardedVideo = true;
    Services::Mediation().Rewarded().Load(Settings().RewardedAdUnitId());
}

void MaxAds::_ShowRewardedVideo(Action reward, Action onFail, Action close, const std::string& placement) {
    // All three are replaced before `Show`, so that its signals find the actions of this show and
    // not those of an earlier one.
    onRewardRW = std::move(reward);
    onFailRW = std::move(onFail);
    onCloseRW = std::move(close);
    Services::Mediation().Rewarded().Show(Settings().RewardedAdUnitId(), placement);
}

} // namespace tb::VeltroSDK
