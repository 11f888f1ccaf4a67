/*
 * Starts two ad SDKs side by side and keeps the state that the interstitial, rewarded and banner
 * code shares. Init connects and configures mediation before starting it; its answer sets up the
 * mediated ads, while the mobile-ads answer loads the app-open ad and the collapsible banner.
 * isShowingAds and oldTime keep an app-open ad from following another full-screen ad too closely,
 * and countdownAds gathers the seconds that the interstitial rules test.
 */
#include "services/ads/AdmobAds.h"

#include "foundation/framework/UseProfile.h"
#include "foundation/framework/constants/SceneName.h"
#include "foundation/startup/GameController.h"
#include "foundation/time/TimeManager.h"
#include "platform/core/Callbacks.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/native/NativeAdsManager.h"

namespace tb {
namespace {

constexpr float kShowingLingers = 1;       // seconds of game time after an ad closes
constexpr int kAppOpenGap = 30;            // whole seconds after any full-screen ad began
constexpr float kLoadingNearlyDone = 0.9f; // of the loading scene's progress

bool IsInLoadingScene() { return Scenes::CurrentName() == SceneName::LOADING_SCENE; }

// The scene is tested again after the wait, because it may have changed before progress passed
// 0.9.
Routine ShowAppOpenAdAtEndOfLoading() {
    co_await Until([] { return GameController::Instance()->progessLoading > kLoadingNearlyDone; });
    if (IsInLoadingScene())
        AppOpenAdManager::Instance().ShowAdIfAvailable();
}

} // namespace

void AdmobAds::Init() {
    IAdMediation& mediation = Services::Mediation();
    mediation.onInitialized.Connect(this, &AdmobAds::OnMediationInitialized);
    mediation.SetHasUserConsent(UseProfile::IsTrackedPremission());
    mediation.SetSdkKey(Services::Settings().mediationKey);
    mediation.Initialize();

    Log::Info("===== Init Admob ====");
    Services::MobileAds().Initialize().Then(
        this, [this](const Task<MobileAdsStatus>& start) { OnMobileAdsInitialized(start.Result()); });
}

void AdmobAds::OnMediationInitialized(bool started) {
    if (!started)
        return Log::Warning("The ad-mediation SDK did not start");
    // A second answer would connect the ad handlers twice and so handle each ad event twice.
    if (std::exchange(m_MediationStarted, true))
        return;
    Log::Info("MAX SDK Initialized");
    SetUpInterstitials();
    SetUpRewardedVideos();
    SetUpMediationBanner();
}

void AdmobAds::OnMobileAdsInitialized(const MobileAdsStatus& status) {
    if (!status.ready)
        return Log::Warning("The mobile-ads SDK did not start: {}", status.description);
    Log::Info("===== Init Admob Done ====");
    AppOpenAdManager::Instance().LoadAd([self = Ref<AdmobAds>(this)] {
        if (self)
            self->StartRoutine(ShowAppOpenAdAtEndOfLoading());
    });
    LoadBannerAdmob();
    Services::MobileAds().onAppStateChanged.Connect(this, &AdmobAds::OnAppStateChanged);
    isAdmobInitDone = true;
    adsManager->OnInitAdmobDone();
}

void AdmobAds::OnAppStateChanged(AppState state) {
    if (!isAdmobInitDone || state != AppState::Foreground || IsInLoadingScene())
        return;
    // With a gap of 30, an ad that began 30 seconds ago still blocks this one and 31 lets it
    // through, unless an ad is still marked as showing.
    if (TimeManager::CaculateTime(oldTime, DateTime::Now()) <= kAppOpenGap || isShowingAds)
        return;
    AppOpenAdManager::Instance().ShowAdIfAvailable();
    oldTime = DateTime::Now();
    countdownAds = 0;
}

void AdmobAds::Update() {
    countdownAds += Time::Delta();
    RunBannerTimer();
}

void AdmobAds::BeginFullScreenAd() {
    isShowingAds = true;
    oldTime = DateTime::Now();
}

void AdmobAds::EndFullScreenAd() {
    // The flag outlasts the ad, so a return to the foreground that comes with its closing opens no
    // app-open ad.
    After(kShowingLingers, [this] { RefeshCloseAds(); });
}

void AdmobAds::DropPendingReward() {
    _actionRewardVideo = {};
    _actionClose = {};
}

AdmobAds::Action AdmobAds::ThenResumeBanner(Action action) {
    return [this, action = std::move(action)] {
        // An empty action still yields one that restarts the banner timer, so callers need not
        // test for it.
        RunIfSet(action);
        SetIsCooldownAdmobBanner(true);
    };
}

} // namespace tb
