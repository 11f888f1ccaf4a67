/*
 * Starts the mobile-ads SDK and keeps one app-open ad at hand. A loaded ad is adopted, which means
 * its signals are connected to log revenue and to ask for a successor when it closes or cannot be
 * presented. Those requests go through the base class's `LoadOpenAds`, which ignores them while a
 * load is running or an ad is ready.
 */
#include "services/sdk/ads/AdMobAutoBidAds.h"

#include "platform/core/Callbacks.h"
#include "platform/services/Services.h"
#include "services/sdk/config/AdsConfigs.h"
#include "services/sdk/utils/LogUtils.h"

namespace tb::VeltroSDK {

void AdMobAutoBidAds::_Initialize(Action onSuccess) {
    // While a start is running, a further call returns here and its `onSuccess` is dropped.
    if (std::exchange(onInitializing, true))
        return;
    Services::MobileAds().Initialize().Then(this, [this, onSuccess](const Task<MobileAdsStatus>& start) {
        const MobileAdsStatus& status = start.Result();
        const JsonRecord::Json json{{"ready", status.ready}, {"description", status.description}};
        LogUtils::Log("Admob AutoBid initialize status: " + JsonRecord::Print(json, true));
        // Cleared whatever the outcome, so that a start which did not end ready can be tried again
        // by the next request.
        onInitializing = false;
        isInitialized = status.ready;
        if (isInitialized)
            RunIfSet(onSuccess);
    });
}

void AdMobAutoBidAds::_LoadOpenAds(Action onSuccess) {
    if (!AdMobConfig::Instance())
        throw std::logic_error("AdMobConfig is not initialized");
    onLoadingOpenAds = true;
    Services::MobileAds()
        .LoadAppOpenAd(AdMobConfig::Instance()->auto_OpenAppIdAndroid, AdOrientation::Portrait)
        .Then(this, [this, onSuccess](const IMobileAds::FullScreenLoad& load) {
            onLoadingOpenAds = false;
            if (!load.Succeeded())
                return;
            // Must come before `onSuccess`, which may be the base class's retry of `ShowOpenAds`
            // and needs the ad in place.
            Adopt(load.Result());
            RunIfSet(onSuccess);
        });
}

void AdMobAutoBidAds::Adopt(std::shared_ptr<IFullScreenAd> ad) {
    appOpenAd = std::move(ad);
    appOpenAd->onClosed.Connect(this, [this] {
        // Dropped first, so that `IsLoadedOpenAds` is false and the load is not refused.
        appOpenAd.reset();
        LoadOpenAds({});
    });
    appOpenAd->onPaid.Connect(this, [this](const AdValue& paid) {
        LogUtils::Log(fmt::format("Admob auto bid open ad paid: {} {}", paid.micros / 1'000'000, paid.currency));
        LogAdRevenue(AdType::OpenAds, IntegrationName(), paid.Amount(), paid.currency, true);
    });
    appOpenAd->onFailedToPresent.Connect(this, [this] { LoadOpenAds({}); });
}

void AdMobAutoBidAds::_ShowOpenAds(const std::string& placementName, Action actionClose) {
    // The ad is used unchecked here; the base class calls this only after `IsLoadedOpenAds` was
    // true.
    appOpenAd->onClosed.Connect(this, [actionClose] { RunIfSet(actionClose); });
    LogAdView(AdType::OpenAds, IntegrationName(), placementName);
    appOpenAd->Show();
}

} // namespace tb::VeltroSDK
