#pragma once

#include "platform/services/IAdMediation.h"
#include "platform/services/IMobileAds.h"

/// Who is told of a paid impression, and in what order.
namespace tb::AdRevenue {

void ReportMediated(const AdImpression& ad);
/// App-open, native and rewarded-interstitial ads.
void ReportMobileAd(const std::string& placement, const std::string& format, const AdValue& paid);
void ReportCollapsibleBanner(const AdValue& paid);

std::string LowerCase(std::string text);

} // namespace tb::AdRevenue
