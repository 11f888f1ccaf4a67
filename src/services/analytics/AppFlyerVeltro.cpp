/*
 * Links the game to the attribution service. Start configures and launches the SDK, LogRevenue
 * turns an ad impression into its revenue record, and the listener callbacks write the conversion
 * and app-open results to the service's own log.
 */
#include "services/analytics/AppFlyerVeltro.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "services/analytics/AdRevenue.h"

namespace tb {
namespace {

// Matches part of the name, ignoring case, and tests "admob" first. "AdMob" gives MobileAds, "max"
// gives AdMediation, a name holding both gives MobileAds, and one with neither gives Custom.
MediationKind KindOf(const std::string& network) {
    const std::string name = AdRevenue::LowerCase(network);
    if (name.find("admob") != name.npos)
        return MediationKind::MobileAds;
    return name.find("max") != name.npos ? MediationKind::AdMediation : MediationKind::Custom;
}

} // namespace

void AppFlyerVeltro::Start() {
    IAttribution& sdk = Services::Attribution();
    sdk.SetDebug(isDebug);
    // The component registers as listener only when conversion data is wanted; otherwise the SDK
    // gets null.
    sdk.Initialize(Services::Settings().attributionDevKey, appId, getConversionData ? this : nullptr);
    sdk.Start();
    Log::Info("Start AppFlyer");
}

void AppFlyerVeltro::LogRevenue(Name placement, Name network, Name unit, Name format, double value, Name currency) {
    Services::Attribution().LogAdRevenue(network, KindOf(network), value, currency,
                                         {{"ad_unit", unit}, {"ad_type", format}, {"placement", placement}});
}

void AppFlyerVeltro::OnTokenReceived(const std::string& token) { Services::Attribution().UpdateUninstallToken(token); }

void AppFlyerVeltro::onConversionDataSuccess(const std::string& conversionData) {
    Services::Attribution().Log("didReceiveConversionData", conversionData);
    // The general log gets a copy of the data only in debug mode.
    if (isDebug)
        Log::Info("{}", conversionData);
}

void AppFlyerVeltro::onConversionDataFail(const std::string& error) {
    Services::Attribution().Log("didReceiveConversionDataWithError", error);
}

void AppFlyerVeltro::onAppOpenAttribution(const std::string& attributionData) {
    Services::Attribution().Log("onAppOpenAttribution", attributionData);
}

void AppFlyerVeltro::onAppOpenAttributionFailure(const std::string& error) {
    Services::Attribution().Log("onAppOpenAttributionFailure", error);
}

} // namespace tb
