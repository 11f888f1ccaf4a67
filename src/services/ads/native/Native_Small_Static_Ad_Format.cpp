/*
 * Renews a one-row native ad by a timer that runs only while the view does. lastTimeShow notes
 * when an ad was last filled in, so OnEnable can tell whether to request now or wait out the rest.
 * A failed load goes through RetryLater back to Init and a new request.
 */
#include "services/ads/native/Native_Small_Static_Ad_Format.h"

#include "foundation/helpers/HelperRoutines.h"
#include "foundation/time/TimeManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tb {

void Native_Small_Static_Ad_Format::OnCreate() {
    // Counts creation as a show, so an OnEnable soon afterwards waits instead of adding a request
    // to the one Init makes.
    lastTimeShow = DateTime::Now();
    NativeAdView::OnCreate();
}

void Native_Small_Static_Ad_Format::OnEnable() {
    const auto elapsed = float(TimeManager::CaculateTime(lastTimeShow, DateTime::Now()));
    if (reloadTime <= elapsed || disconnectInternet)
        RequestNativeAd();
    else
        ReloadIn(reloadTime - elapsed);
}

void Native_Small_Static_Ad_Format::RequestNativeAd() {
    Log::Info("requestedthenate");
    NativeAdView::RequestNativeAd();
}

void Native_Small_Static_Ad_Format::OnLoaded() {
    Log::Info("Native ad loaded.========={}", nativeAd->Content().price);
    goButton->SetEnabled(false); // presses are the SDK's to handle
    goButton->onClick.Clear();
    disconnectInternet = false;
    FillAndRegister();
}

// An answer may come while the view is off; it then catches up when it is enabled.
void Native_Small_Static_Ad_Format::OnFailed() {
    // WaitForSdk calls Init, and so requests again, only when this is false.
    isInited = false;
    disconnectInternet = true;
    if (IsRunning())
        StartRoutine(RetryLater());
}

void Native_Small_Static_Ad_Format::FillAndRegister() {
    FillCommonParts();
    Ad_Choices->Owner().SetActive(bool(nativeAd->Content().adChoices));
    Log::Info("price {}", nativeAd->Content().price);

    using enum INativeAd::Role;
    Register(Icon, *Ad_Icon);
    Register(Headline, *Ad_Title);
    Register(Body, *Ad_Description);
    Register(AdChoices, *Ad_Choices);
    Register(CallToAction, *Ad_Calltoactiontext);
    mainPanel->SetActive(true);
    ReloadIn(reloadTime);
    lastTimeShow = DateTime::Now();
}

void Native_Small_Static_Ad_Format::ReloadIn(float seconds) {
    // Stopping the earlier timer first keeps at most one reload pending.
    reloadNative.Stop();
    if (IsRunning())
        reloadNative = StartRoutine(Helper::StartAction([this] { Refreshad(); }, seconds));
}

} // namespace tb
