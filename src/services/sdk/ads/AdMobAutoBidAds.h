/*
 * Declares the integration that fills in only the app-open format; the other formats keep the base
 * class's empty defaults.
 */
#pragma once

#include "platform/services/IMobileAds.h"
#include "services/sdk/ads/BaseAdsIntegration.h"

namespace tb::VeltroSDK {

/// App-open ads through the mobile-ads SDK.
class AdMobAutoBidAds final : public BaseAdsIntegration {
public:
    std::string IntegrationName() const override { return "Admob Auto Bid"; }
    bool IsLoadedOpenAds() const override { return appOpenAd && appOpenAd->CanShow(); }

private:
    void _Initialize(Action onSuccess) override;
    void _LoadOpenAds(Action onSuccess) override;
    void _ShowOpenAds(const std::string& placementName, Action actionClose) override;
    void Adopt(std::shared_ptr<IFullScreenAd> ad);

    // Empty before the first successful load and again after a close, hence the null test in
    // `IsLoadedOpenAds`.
    std::shared_ptr<IFullScreenAd> appOpenAd;
};

} // namespace tb::VeltroSDK
