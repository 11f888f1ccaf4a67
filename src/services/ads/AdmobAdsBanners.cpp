/*
 * Chooses between two banners: the mediated one, and a collapsible one that takes over once it has
 * loaded and remote config allows it. LoadBannerAdmob makes the collapsible view and sends its
 * first request; the answer sets the flags and a timer, and a successful one has ShowBanner pick
 * the banner again. RunBannerTimer counts down to the next request. Interstitials and rewarded
 * interstitials stop that timer through SetIsCooldownAdmobBanner, and their wrapped close actions
 * start it again.
 */
#include "foundation/helpers/HelperRoutines.h"
#include "services/ads/AdmobAds.h"
#include "services/analytics/AdRevenue.h"
#include "services/online/RemoteConfigController.h"

namespace tb {
namespace {

constexpr float kRetryDelay = 0.3f; // seconds of game time

IMediatedBanner& Mediated() { return Services::Mediation().Banner(); }
std::string MediatedUnitId() { return Services::Settings().Unit(AdKind::Banner); }
float RefreshInterval() { return RemoteConfigController::GetFloatConfig("cooldown_admob_refresh", 60); }

} // namespace

void AdmobAds::SetUpMediationBanner() {
    Mediated().onLoaded.Connect(this, [](const AdImpression&) { Log::Info("Request success"); });
    Mediated().onLoadFailed.Connect(this, [this](const std::string&, int) {
        // Stops a retry that still waits, so a run of failures leaves one pending call to
        // ShowBanner.
        reloadBannerCoru.Stop();
        reloadBannerCoru = StartRoutine(Helper::StartAction([this] { ShowBanner(); }, kRetryDelay));
    });
    Mediated().onClicked.Connect(this, [](const AdImpression&) { Log::Info("Click Baner !!!"); });
    Mediated().onRevenuePaid.Connect(this, AdRevenue::ReportMediated);
    Mediated().Create(MediatedUnitId(), {.background = kClear, .adaptive = true});
    ShowBanner();
}

void AdmobAds::ShowBanner() {
    if (isAdmobInitDone && _isShowAdmobBanner)
        ShowBannerAdmob();
    else
        ShowBannerMax();
}

void AdmobAds::ShowBannerAdmob() {
    Mediated().Hide(MediatedUnitId());
    if (_bannerView)
        _bannerView->Show();
}

void AdmobAds::ShowBannerMax() { Mediated().Show(MediatedUnitId()); }

void AdmobAds::DestroyBanner() {
    Log::Info("destroy banner");
    Mediated().Hide(MediatedUnitId());
    if (_bannerView)
        _bannerView->Hide();
}

void AdmobAds::LoadBannerAdmob() {
    if (_bannerView)
        _bannerView->Destroy();
    _bannerView = Services::MobileAds().CreateBanner(Services::Settings().Unit(AdKind::CollapsibleBanner));
    // Hidden until an answered load lets ShowBanner pick it.
    _bannerView->Hide();
    SetIsCooldownAdmobBanner(true);
    bannerHomeLoadRequest = {.extras = {{"collapsible", "bottom"}}};
    RefreshAdmobBanner();
    _bannerView->onLoaded.Connect(this, &AdmobAds::OnBannerAdmobLoaded);
    _bannerView->onPaid.Connect(this, AdRevenue::ReportCollapsibleBanner);
    _bannerView->onLoadFailed.Connect(this, &AdmobAds::OnBannerAdmobLoadFailed);
}

void AdmobAds::RefreshAdmobBanner() {
    if (!_bannerView)
        return;
    _isTryLoadAdmobBanner = true;
    _bannerView->Load(bannerHomeLoadRequest);
}

void AdmobAds::OnBannerAdmobLoaded() {
    _isTryLoadAdmobBanner = false;
    // With the config off, both flags are now false, so the timer stands still and no reload
    // follows by itself.
    _isShowAdmobBanner = RemoteConfigController::GetBoolConfig("enable_banner_admob", true);
    _cooldownAdmobBannerTimer = RefreshInterval();
    ShowBanner();
}

void AdmobAds::OnBannerAdmobLoadFailed() {
    // Lets the timer run on after a failure, so the next try comes one interval later, 60 seconds
    // by default.
    _isTryLoadAdmobBanner = true;
    _cooldownAdmobBannerTimer = RefreshInterval();
}

void AdmobAds::SetIsCooldownAdmobBanner(bool cooldown) {
    _isCooldownAdmobBanner = cooldown;
    const double least = RemoteConfigController::GetFloatConfig("minimum_time_show_collapse", 5);
    // Only raises the timer: with a minimum of 5, a remaining 2 becomes 5 and a remaining 40 stays
    // 40.
    _cooldownAdmobBannerTimer = std::max(_cooldownAdmobBannerTimer, least);
}

// Only an answer sets the timer again; until then the view ignores the repeated loads.
void AdmobAds::RunBannerTimer() {
    if (!(_isShowAdmobBanner || _isTryLoadAdmobBanner) || !_isCooldownAdmobBanner)
        return;
    // Real time, so slowing game time does not put off the reload.
    _cooldownAdmobBannerTimer -= Time::RealDelta();
    if (_cooldownAdmobBannerTimer <= 0)
        RefreshAdmobBanner();
}

} // namespace tb
