/*
 * Draws a loaded native ad from Update instead of from the load's callback. OnLoaded only raises
 * nativeAdLoaded; Update then fills the texts and pictures, registers the parts with the ad and
 * schedules the next request.
 */
#include "services/ads/native/Native_Large_Static_Ad_Script.h"

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tb {
namespace {

constexpr float kRefreshInterval = 60; // seconds of game time

} // namespace

void Native_Large_Static_Ad_Script::OnLoaded() {
    Log::Info("Native ad loaded.");
    nativeAdLoaded = true;
}

void Native_Large_Static_Ad_Script::Update() {
    // Reads and clears the flag in one step, so one load is drawn once and starts one refresh
    // timer.
    if (!std::exchange(nativeAdLoaded, false))
        return;
    nativeUI->SetActive(true);
    Fill();

    using enum INativeAd::Role;
    Register(Icon, *Ad_Icon);
    Register(Headline, *Ad_Title);
    Register(Advertiser, *Ad_Advertiser);
    Register(Store, *Ad_Store);
    Register(Price, *Ad_Price);
    Register(Body, *Ad_Description);
    Register(AdChoices, *Ad_Choices);
    Register(CallToAction, *Ad_Calltoactiontext);
    Register(Image, *Ad_Image);
    After(kRefreshInterval, [this] { Refreshad(); });
}

void Native_Large_Static_Ad_Script::Fill() {
    const NativeAdContent& content = nativeAd->Content();
    FillCommonParts();
    Ad_Advertiser->SetText(content.advertiser);
    Ad_Store->SetText(content.store);
    Ad_Price->SetText(content.price);
    // An ad without pictures hides the image object, and a later ad with one brings it back.
    Ad_Image->Owner().SetActive(!content.images.empty());
    if (!content.images.empty())
        Ad_Image->SetSprite(content.images.front());
}

} // namespace tb
