#pragma once

#include "services/ads/native/NativeAdView.h"

namespace tb {

/// A native ad with a picture, renewed each minute. After a failed load it stays hidden.
class Native_Large_Static_Ad_Script final : public NativeAdView {
public:
    Native_Large_Static_Ad_Script() : NativeAdView(1) {}

    Ref<Text> Ad_Advertiser, Ad_Store, Ad_Price;
    Ref<Image> Ad_Image;

private:
    void OnLoaded() override;
    void Update() override;
    void Fill();

    bool nativeAdLoaded = false; // a new ad waits to be drawn
};

} // namespace tb
