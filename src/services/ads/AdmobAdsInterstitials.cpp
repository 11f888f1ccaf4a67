/*
 * Loads and shows interstitials, which also stand in for a rewarded video that is not ready. A
 * request passes the segment rules or skips them, then ShowInterstitialHandle either ends it at
 * once for want of an ad or goes on to DisplayInterstitial, during play after a short notice. The
 * close action is stored only at display, and the SDK's hidden or failure events run it.
 * _isLoading guards against a second load and must be cleared before RequestInterstitial can send
 * the next one.
 */
#include "foundation/framework/UseProfile.h"
#include "platform/core/Callbacks.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/services/Services.h"
#include "services/ads/AdBreakBox.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/SegmentController.h"
#include "services/analytics/AdRevenue.h"
#include "services/analytics/AnalyticsController.h"

namespace tb {
namespace {

constexpr float kRetryDelay = 3; // seconds of game time

IMediatedAd& Sdk() { return Services::Mediation().Interstitial(); }
std::string UnitId() { return Services::Settings().Unit(AdKind::Interstitial); }

bool IsEligible(float secondsSinceAd) {
    const auto* rules = SegmentController::InterstitialRules();
    // Both limits are strict: with a minimum level of 3 and an interval of 30, level 4 after 31
    // seconds passes, level 3 or exactly 30 seconds does not. Without rules nothing is eligible.
    return rules && UseProfile::CurrentLevel() > rules->minimumLevel && secondsSinceAd > float(rules->minimumInterval);
}

} // namespace

void AdmobAds::SetUpInterstitials() {
    Sdk().onLoadFailed.Connect(this, &AdmobAds::OnInterstitialLoadFailed);
    Sdk().onDisplayFailed.Connect(this, &AdmobAds::OnInterstitialDisplayFailed);
    Sdk().onHidden.Connect(this, &AdmobAds::OnInterstitialHidden);
    Sdk().onDisplayed.Connect(this, [this](const AdImpression&) {
        Log::Info("InterstitialAdOpenedEvent");
        _isLoading = false;
    });
    Sdk().onClicked.Connect(this, [this](const AdImpression&) {
        AnalyticsController::LogInterClick();
        _isLoading = false;
    });
    RequestInterstitial();
    Sdk().onRevenuePaid.Connect(this, AdRevenue::ReportMediated);
}

bool AdmobAds::IsLoadedInterstitial() const { return Sdk().IsReady(UnitId()); }

// The SDK never answers a load that comes before its start, which would leave the flag set for good.
void AdmobAds::RequestInterstitial() {
    if (_isLoading || !m_MediationStarted)
        return;
    Sdk().Load(UnitId());
    AnalyticsController::LogInterLoad();
    // No handler clears this when a load succeeds, so a loaded ad that waits to be shown also
    // blocks new requests.
    _isLoading = true;
}

bool AdmobAds::ShowInterstitial(bool isShowImmediatly, const std::string& actionWatchLog, Action actionIniterClose,
                                Action, const std::string&, bool isInGame) {
    Log::Info("show inter ========{}", ToText(countdownAds));
    if (isShowImmediatly || IsEligible(countdownAds)) {
        Log::Info("show inter ========{}", ToText(countdownAds));
        ShowInterstitialHandle(actionWatchLog, std::move(actionIniterClose), isInGame);
    } else {
        RunIfSet(actionIniterClose);
    }
    return true;
}

void AdmobAds::ShowInterAutoClaim(const std::string& actionWatchLog, Action actionIniterClose, Action) {
    ShowInterstitialHandle(actionWatchLog, std::move(actionIniterClose), false);
}

void AdmobAds::ShowInterstitialHandle(const std::string& placement, Action actionIniterClose, bool isInGame) {
    const Action close = ThenResumeBanner(std::move(actionIniterClose));
    if (!IsLoadedInterstitial()) {
        close();
        return RequestInterstitial();
    }
    // Marked before the notice, so an app-open ad cannot come up during its half second.
    BeginFullScreenAd();
    // The notice counts game time, so it would never end during a pause.
    if (!isInGame || Time::Scale() == 0)
        return DisplayInterstitial(placement, close);

    Log::Info("show inter ======");
    const Ref<AdBreakBox> notice = AdBreakBox::Setup();
    notice->onAbandoned.Connect(this, &AdmobAds::OnAdBreakAbandoned);
    notice->Show([this, placement, close] { DisplayInterstitial(placement, close); });
}

void AdmobAds::DisplayInterstitial(const std::string& placement, Action close) {
    actionInterstitialClose = std::move(close);
    SetIsCooldownAdmobBanner(false);
    Sdk().Show(UnitId(), placement);
    countdownAds = 0;
    AnalyticsController::LogInterShow(placement);
    UseProfile::SetNumberOfAdsInDay(UseProfile::NumberOfAdsInDay() + 1);
    UseProfile::SetNumberOfAdsInPlay(UseProfile::NumberOfAdsInPlay() + 1);
}

void AdmobAds::OnAdBreakAbandoned() {
    // No ad will close to reset the flag, so it is cleared here at once; the stored actions are
    // dropped unrun.
    isShowingAds = false;
    actionInterstitialClose = {};
    DropPendingReward();
}

void AdmobAds::OnInterstitialLoadFailed() {
    _isLoading = false;
    RunAndClear(actionInterstitialClose);
    After(kRetryDelay, [this] { RequestInterstitial(); });
}

void AdmobAds::OnInterstitialDisplayFailed() {
    _isLoading = false;
    RunAndClear(actionInterstitialClose);
    // The ad was not displayed, so a reward waiting on this interstitial is dropped, not paid.
    DropPendingReward();
    RequestInterstitial();
    EndFullScreenAd();
}

void AdmobAds::OnInterstitialHidden() {
    _isLoading = false;
    Log::Info("InterstitialAdClosedEvent");
    if (Time::Scale() != 0) // a pause is ended by whatever opened it
        Time::SetScale(1);
    // ShowVideoReward fills these two when an interstitial replaces its video; closing that ad
    // pays the reward first, then runs the close action.
    RunAndClear(_actionRewardVideo);
    RunAndClear(_actionClose);
    RunAndClear(actionInterstitialClose);
    // Restarts the count that began at display, so the time the ad stood open does not go toward
    // the minimum interval.
    countdownAds = 0;
    RequestInterstitial();
    EndFullScreenAd();
}

} // namespace tb
