/*
 * Takes a native ad from request to display. Init hands the request to NativeAdsManager, which
 * runs it once the SDK is ready, and the answer arrives in TakeAnswer. That either passes the ad
 * to OnLoaded or hides the view and calls OnFailed, where a subclass decides whether to retry.
 */
#include "services/ads/native/NativeAdView.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/native/NativeAdsManager.h"
#include "services/analytics/AdRevenue.h"

namespace tb {
namespace {

bool IsSdkReady() { return NativeAdsManager::Instance() && NativeAdsManager::Instance()->nativeAdsLoaded; }

void ReportRevenue(const AdValue& paid) {
    Log::Info("native ads {}", paid.Amount());
    AdRevenue::ReportMobileAd("native", "native_ads", paid);
}

} // namespace

void NativeAdView::OnCreate() {
    Init();
    StartRoutine(WaitForSdk());
}

void NativeAdView::Init() {
    if (const Ref<NativeAdsManager> manager = NativeAdsManager::Instance()) {
        // The action may wait in the manager's queue while the view goes away, hence the test
        // before use.
        manager->InitNativeAds([view = Ref<NativeAdView>(this)] {
            if (view)
                view->RequestNativeAd();
        });
    }
    isInited = true;
}

Routine NativeAdView::WaitForSdk() {
    // After OnCreate isInited is already true, so that run only waits for the network. When a
    // subclass has cleared the flag, the wait also needs the SDK and ends in Init, which makes a
    // new request.
    while (!Services::IsInternetReachable() || !(isInited || IsSdkReady()))
        co_await Seconds(m_PollSeconds);
    if (!isInited)
        Init();
}

Routine NativeAdView::RetryLater() {
    co_await Seconds(m_PollSeconds);
    co_await WaitForSdk();
}

void NativeAdView::RequestNativeAd() {
    Services::MobileAds().LoadNativeAd(Services::Settings().Unit(AdKind::Native)).Then(this, [this](const auto& load) {
        TakeAnswer(load);
    });
}

void NativeAdView::TakeAnswer(const Task<std::shared_ptr<INativeAd>>& load) {
    if (!load.Succeeded()) {
        Log::Info("nateadfailed");
        nativeUI->SetActive(false);
        return OnFailed();
    }
    nativeAd = load.Result();
    // OnLoaded reads nativeAd, so the ad is stored first; content filled in there is in place
    // before the view is switched on.
    OnLoaded();
    nativeUI->SetActive(true);
    nativeAd->onPaid.Connect(this, ReportRevenue);
}

void NativeAdView::FillCommonParts() {
    const NativeAdContent& content = nativeAd->Content();
    Ad_Icon->SetSprite(content.icon);
    Ad_Choices->SetSprite(content.adChoices);
    Ad_Title->SetText(content.headline);
    Ad_Description->SetText(content.body);
    Ad_Calltoactiontext->SetText(content.callToAction);
}

} // namespace tb
