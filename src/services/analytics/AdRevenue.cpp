/*
 * Reports one paid ad impression to several receivers. Each reporter tells the attribution SDK
 * first, through AppFlyerVeltro, and then sends a fixed set of analytics events; mediated ads are
 * also logged as a purchase with the social service. Mediated revenue is always labelled as
 * dollars, while the other two pass on the currency held in the AdValue.
 */
#include "services/analytics/AdRevenue.h"

#include "platform/services/Services.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AppFlyerVeltro.h"

namespace tb::AdRevenue {
namespace {

// AppFlyerVeltro searches the network name for this text to choose the mediation kind, so a new
// spelling can change how the revenue is classed.
constexpr const char* kMobileAdsNetwork = "admob";
constexpr const char* kDollars = "USD";

} // namespace

// The lambda takes unsigned char because std::tolower is undefined for negative char values, which
// non-ASCII text can hold.
std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

void ReportMediated(const AdImpression& ad) {
    AppFlyerVeltro::LogRevenue(ad.placement, "max", ad.adUnitId, ad.adFormat, ad.revenue, kDollars);
    AnalyticsController::LogAdsRevenue("ad_impression", ad.networkName, ad.adUnitId, ad.adFormat, ad.revenue, kDollars);
    // This event carries lower-case names; the one before it keeps the original spelling.
    AnalyticsController::LogAdsRevenue("ad_revenue_sdk", LowerCase(ad.networkName), LowerCase(ad.adUnitId),
                                       LowerCase(ad.adFormat), ad.revenue, kDollars);
    Services::Social().LogPurchase(ad.revenue, kDollars);
}

void ReportMobileAd(const std::string& placement, const std::string& format, const AdValue& paid) {
    AppFlyerVeltro::LogRevenue(placement, kMobileAdsNetwork, format, format, paid.Amount(), paid.currency);
    for (const char* event : {"sub_revenue", "ad_revenue_sdk", "ad_impression"})
        AnalyticsController::LogAdsRevenue(event, kMobileAdsNetwork, format, format, paid.Amount(), paid.currency);
}

void ReportCollapsibleBanner(const AdValue& paid) {
    try {
        AppFlyerVeltro::LogRevenue("banner", kMobileAdsNetwork, "banner", "banner", paid.Amount(), paid.currency);
        for (const char* event : {"ad_impression", "sub_revenue", "ad_revenue_sdk"}) {
            // Sent straight to the service, so it lacks the level and unit name that LogAdsRevenue
            // adds.
            Services::Analytics().LogEvent(event, {{"ad_source", kMobileAdsNetwork},
                                                   {"ad_format", "banner"},
                                                   {"value", paid.Amount()},
                                                   {"currency", paid.currency}});
        }
    } catch (const std::exception&) { // a lost report must not cost the banner
    }
}

} // namespace tb::AdRevenue
