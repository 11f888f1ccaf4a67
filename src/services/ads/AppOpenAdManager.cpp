/*
 * Keeps one loaded app-open ad together with its load time and shows it only while it is fresh. A
 * show request that finds no fresh ad becomes a load instead. Once an ad closes or fails to
 * present, Replace drops it and loads the next, so the stock refills itself. The banner cooldown
 * timer stops while the ad is displayed and runs again after it closes.
 */
#include "services/ads/AppOpenAdManager.h"

#include "foundation/startup/GameController.h"
#include "platform/core/Callbacks.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "services/ads/AdmobAds.h"
#include "services/analytics/AdRevenue.h"

namespace tb {
namespace {

constexpr std::chrono::hours kShelfLife{4};

void RunBannerTimer(bool runs) {
    if (const Ref<GameController> game = GameController::Instance())
        game->admobAds->SetIsCooldownAdmobBanner(runs);
}

} // namespace

// At exactly 4 hours the ad is already stale. Both times are UTC, so a change of time zone does
// not alter the age.
bool AppOpenAdManager::IsAdAvailable() const { return ad && DateTime::UtcNow() - loadTime < kShelfLife; }

void AppOpenAdManager::LoadAd(std::function<void()> actionLoadDone) {
    Services::MobileAds()
        .LoadAppOpenAd(Services::Settings().Unit(AdKind::AppOpen), AdOrientation::Landscape)
        .Then(this, [this, actionLoadDone](const IMobileAds::FullScreenLoad& load) {
            // A failure leaves the earlier ad and its load time as they were.
            if (!load.Succeeded())
                return Log::Info("Failed to load the ad. (reason: {})", load.Error());
            ad = load.Result();
            Log::Info("App open ad loaded");
            loadTime = DateTime::UtcNow();
            RunIfSet(actionLoadDone);
        });
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAdAvailable() || isShowingAd)
        return LoadAd();
    ad->onClosed.Connect(this, [this] { OnClosed(); });
    // Replace is enough here: only OnPresented sets isShowingAd and stops the banner timer, so
    // there is nothing to undo.
    ad->onFailedToPresent.Connect(this, [this] { Replace(); });
    ad->onPresented.Connect(this, [this] { OnPresented(); });
    ad->onImpressionRecorded.Connect(this, [] { Log::Info("Recorded ad impression"); });
    ad->onPaid.Connect(this, [](const AdValue& paid) { AdRevenue::ReportMobileAd("app_open", "app_open_ads", paid); });
    ad->Show();
}

void AppOpenAdManager::OnPresented() {
    Log::Info("Displayed app open ad");
    isShowingAd = true;
    RunBannerTimer(false);
}

void AppOpenAdManager::OnClosed() {
    Log::Info("Closed app open ad");
    isShowingAd = false;
    RunBannerTimer(true);
    Replace();
}

void AppOpenAdManager::Replace() {
    ad.reset();
    LoadAd();
}

} // namespace tb
