#pragma once

#include "foundation/time/DateTime.h"
#include "platform/scene/Component.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/IMobileAds.h"

namespace tb {

class NativeAdsManager;

/// The game's one ad controller: starts both ad SDKs, keeps ads loaded, and decides when one may be shown. Any action
/// may be empty. A request replaces the stored actions of an earlier one that has not ended.
class AdmobAds final : public Component {
public:
    using Action = std::function<void()>;

    Ref<NativeAdsManager> adsManager;

    bool isAdmobInitDone = false;
    float countdownAds = 0;    // seconds of game time since the last full-screen ad
    bool isShowingAds = false; // until a second after it closes
    DateTime oldTime;          // when the last full-screen ad began

    void Init();
    void OnAppStateChanged(AppState state);
    void RefeshCloseAds() { isShowingAds = false; }

    // Interstitials

    /// `actionIniterClose` runs once when the request is over, whether or not an ad was shown. Always true.
    bool ShowInterstitial(bool isShowImmediatly, const std::string& actionWatchLog, Action actionIniterClose,
                          Action actionIniterShow = {}, const std::string& level = {}, bool isInGame = true);
    /// Without the rules and without the notice.
    void ShowInterAutoClaim(const std::string& actionWatchLog, Action actionIniterClose, Action actionFail = {});
    bool IsLoadedInterstitial() const;
    void RequestInterstitial();

    // Rewarded videos

    /// Falls back on an interstitial. With neither ready, `actionNotLoadedVideo` runs at once and the result is false.
    bool ShowVideoReward(Action actionReward, Action actionNotLoadedVideo, Action actionClose,
                         const std::string& actionType);
    /// Asks for the fallback when there is none.
    bool IsLoadedVideoReward();
    void LoadRewardedAd();

    void ShowRewardedInterstitialAd(Action actionReward, Action actionNotLoadedVideo, Action actionClose,
                                    const std::string& actionType);
    void LoadRewardedInterstitialAd();

    // Banners

    /// The collapsible one once it has loaded and is allowed, else the mediated one.
    void ShowBanner();
    /// Hides both.
    void DestroyBanner();
    void InitBannerAdmob() { LoadBannerAdmob(); }
    void LoadBannerAdmob();
    void RefreshAdmobBanner();
    /// Whether the collapsible banner's reload timer runs. Setting it either way raises the timer to its minimum.
    bool IsCooldownAdmobBanner() const { return _isCooldownAdmobBanner; }
    void SetIsCooldownAdmobBanner(bool cooldown);

private:
    void Update() override;
    void OnMediationInitialized(bool started);
    void OnMobileAdsInitialized(const MobileAdsStatus& status);
    void BeginFullScreenAd();
    void EndFullScreenAd();
    void DropPendingReward();
    Action ThenResumeBanner(Action action);

    void SetUpInterstitials();
    void ShowInterstitialHandle(const std::string& placement, Action actionIniterClose, bool isInGame);
    void DisplayInterstitial(const std::string& placement, Action close);
    void OnAdBreakAbandoned();
    void OnInterstitialLoadFailed();
    void OnInterstitialDisplayFailed();
    void OnInterstitialHidden();

    void SetUpRewardedVideos();
    void OnRewardedLoadFailed(const std::string& unit, int errorCode);
    void OnRewardedDisplayFailed(const std::string& unit, int errorCode);
    void OnRewardReceived();
    void OnRewardedHidden();
    void OnRewardedInterstitialClosed();

    void SetUpMediationBanner();
    void ShowBannerAdmob();
    void ShowBannerMax();
    void OnBannerAdmobLoaded();
    void OnBannerAdmobLoadFailed();
    void RunBannerTimer();

    bool m_MediationStarted = false;
    bool _isLoading = false; // an interstitial is being loaded, or waits to be displayed
    Action actionInterstitialClose;
    Action _actionRewardVideo;
    Action _actionClose;
    std::string actionWatchVideo; // the placement of the last rewarded request

    std::shared_ptr<IFullScreenAd> rewardedInterstitialAd;
    Action actionRewardInter;
    Action actionCloseRewardInter;
    bool isRewardInter = false;

    std::shared_ptr<IBannerView> _bannerView;
    AdRequest bannerHomeLoadRequest;
    bool _isShowAdmobBanner = false;
    bool _isTryLoadAdmobBanner = false; // a load is under way, or has failed
    bool _isCooldownAdmobBanner = false;
    double _cooldownAdmobBannerTimer = 0; // real seconds
    RoutineHandle reloadBannerCoru;
};

} // namespace tb
