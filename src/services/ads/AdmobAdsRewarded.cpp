/*
 * Shows rewarded videos through mediation and rewarded interstitials through the mobile-ads SDK.
 * ShowVideoReward stores the reward and close actions, then shows a video or, failing that, an
 * interstitial; OnRewardReceived pays a video's reward and OnRewardedHidden runs its close action,
 * while OnInterstitialHidden does both for the fallback. A rewarded interstitial keeps separate
 * actions and pays shortly after it closes. Both kinds ask for their next ad when one closes.
 */
#include "foundation/framework/UseProfile.h"
#include "platform/core/Callbacks.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/services/Services.h"
#include "services/ads/AdmobAds.h"
#include "services/analytics/AdRevenue.h"
#include "services/analytics/AnalyticsController.h"

namespace tb {
namespace {

// Seconds of game time.
constexpr float kRetryDelay = 15;
constexpr float kRewardedInterstitialPayDelay = 0.1f;

IMediatedAd& Sdk() { return Services::Mediation().Rewarded(); }
std::string UnitId() { return Services::Settings().Unit(AdKind::Rewarded); }

void LogWatch(const std::string& placement, bool hasAds, bool hasInternet) {
    AnalyticsController::LogWatchVideo(placement, hasAds, hasInternet, ToText(UseProfile::CurrentLevel()));
}

} // namespace

void AdmobAds::SetUpRewardedVideos() {
    Sdk().onLoadFailed.Connect(this, &AdmobAds::OnRewardedLoadFailed);
    Sdk().onDisplayFailed.Connect(this, &AdmobAds::OnRewardedDisplayFailed);
    Sdk().onReceivedReward.Connect(this, &AdmobAds::OnRewardReceived);
    Sdk().onHidden.Connect(this, &AdmobAds::OnRewardedHidden);
    Sdk().onDisplayed.Connect(
        this, [this](const AdImpression&) { Log::Info("Rewarded ad displayed {}", ToText(isShowingAds)); });
    Sdk().onClicked.Connect(this, [this](const AdImpression&) {
        Log::Info("Rewarded ad clicked");
        AnalyticsController::LogClickToVideoReward(actionWatchVideo);
    });
    Sdk().onRevenuePaid.Connect(this, AdRevenue::ReportMediated);
    LoadRewardedAd();
}

void AdmobAds::LoadRewardedAd() { Sdk().Load(UnitId()); }

bool AdmobAds::IsLoadedVideoReward() {
    if (Sdk().IsReady(UnitId()))
        return true;
    // By the time the player tries again, an interstitial may be ready to stand in.
    RequestInterstitial();
    return false;
}

bool AdmobAds::ShowVideoReward(Action actionReward, Action actionNotLoadedVideo, Action actionClose,
                               const std::string& actionType) {
    if (!Services::IsInternetReachable()) {
        RunIfSet(actionNotLoadedVideo);
        LogWatch(actionType, true, false);
        return false;
    }
    actionWatchVideo = actionType;
    AnalyticsController::LogRequestVideoReward(actionType);

    const bool hasVideo = IsLoadedVideoReward();
    if (!hasVideo && !IsLoadedInterstitial()) {
        Log::Info("No ads !!!");
        RunIfSet(actionNotLoadedVideo);
        LogWatch(actionType, false, true);
        return false;
    }

    // Stored only past both early returns, so a refused request leaves an earlier one's actions in
    // place.
    _actionRewardVideo = std::move(actionReward);
    _actionClose = std::move(actionClose);
    if (hasVideo) {
        BeginFullScreenAd();
        Sdk().Show(UnitId(), actionType);
        LogWatch(actionType, true, true);
        AnalyticsController::LogVideoRewardShow(actionWatchVideo);
    } else {
        // True skips the level and interval rules. The close action is left empty because
        // OnInterstitialHidden runs _actionClose itself; the notice still comes first unless game
        // time stands still.
        ShowInterstitial(true, actionType, {});
        LogWatch(actionType, true, true);
        Log::Info("ShowInterstitial !!!");
    }
    countdownAds = 0;
    return true;
}

void AdmobAds::OnRewardedLoadFailed(const std::string&, int errorCode) {
    Log::Info("Rewarded ad failed to load with error code: {}", errorCode);
    After(kRetryDelay, [this] { LoadRewardedAd(); });
    AnalyticsController::LogVideoRewardLoadFail(actionWatchVideo, ToText(errorCode));
}

void AdmobAds::OnRewardedDisplayFailed(const std::string&, int errorCode) {
    Log::Info("Rewarded ad failed to display with error code: {}", errorCode);
    // The video was not displayed, so neither the reward nor the close action runs.
    DropPendingReward();
    LoadRewardedAd();
    EndFullScreenAd();
}

void AdmobAds::OnRewardReceived() {
    Log::Info("Rewarded ad received reward");
    // Emptied as it runs, so a repeated reward event for the same ad pays nothing more.
    RunAndClear(_actionRewardVideo);
    countdownAds = 0;
    AnalyticsController::LogVideoRewardShowDone(actionWatchVideo);
}

void AdmobAds::OnRewardedHidden() {
    Log::Info("Rewarded ad dismissed");
    RunAndClear(_actionClose);
    // A reward not received by now is dropped, so a later ad cannot pay it.
    _actionRewardVideo = {};
    LoadRewardedAd();
    EndFullScreenAd();
}

void AdmobAds::LoadRewardedInterstitialAd() {
    // Released before the request, so a show during the load finds no ad and takes the not-loaded
    // path.
    rewardedInterstitialAd.reset();
    Log::Info("Loading the rewarded interstitial ad.");
    const auto onAnswer = [this](const IMobileAds::FullScreenLoad& load) {
        if (!load.Succeeded())
            return Log::Error("rewarded interstitial ad failed to load an ad with error : {}", load.Error());
        // std::exchange stores the new ad and returns the one held before. Equal pointers mean an
        // earlier answer has already connected the handlers; connecting again would run the close
        // handler twice.
        if (std::exchange(rewardedInterstitialAd, load.Result()) == load.Result())
            return; // two requests shared one load
        Log::Info("Rewarded interstitial ad loaded with response : {}", rewardedInterstitialAd->Response());
        rewardedInterstitialAd->onClosed.Connect(this, &AdmobAds::OnRewardedInterstitialClosed);
        rewardedInterstitialAd->onPaid.Connect(
            this, [](const AdValue& paid) { AdRevenue::ReportMobileAd("reward_inter", "reward_inter", paid); });
    };
    Services::MobileAds()
        .LoadRewardedInterstitial(Services::Settings().Unit(AdKind::RewardedInterstitial))
        .Then(this, onAnswer);
}

void AdmobAds::ShowRewardedInterstitialAd(Action actionReward, Action actionNotLoadedVideo, Action actionClose,
                                          const std::string& actionType) {
    // Clears a reward left from an earlier ad; the new one is stored only once the SDK reports it
    // as earned.
    actionRewardInter = {};
    actionCloseRewardInter = ThenResumeBanner(std::move(actionClose));
    if (!rewardedInterstitialAd || !rewardedInterstitialAd->CanShow()) {
        RunIfSet(actionNotLoadedVideo);
        return LoadRewardedInterstitialAd();
    }
    SetIsCooldownAdmobBanner(false);
    rewardedInterstitialAd->Show([this, actionReward, actionType](const AdReward& reward) {
        actionRewardInter = actionReward;
        Log::Info("=========show");
        isRewardInter = true;
        AnalyticsController::LogWatchVideo(actionType, true, true, {});
        Log::Info("Rewarded interstitial ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
    });
}

void AdmobAds::OnRewardedInterstitialClosed() {
    Log::Info("=======close");
    // The wait lets a reward callback that arrives just after the close still count: one 0.05
    // seconds late is paid at 0.1. The close action below does not wait, so it runs before the
    // reward.
    After(kRewardedInterstitialPayDelay, [this] {
        if (isRewardInter)
            RunAndClear(actionRewardInter);
        isRewardInter = false;
    });
    RunAndClear(actionCloseRewardInter);
    LoadRewardedInterstitialAd();
}

} // namespace tb
