/*
 * Declares what the game asks of an attribution SDK and the listener through which its answers
 * come back. The listener is handed over in `Initialize`; conversion data and app-open attribution
 * each have one callback for success and one for failure.
 */
#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

#include <string>

namespace tb {

enum class MediationKind { MobileAds = 1, AdMediation = 3, Custom = 12 };

class IConversionListener {
public:
    virtual ~IConversionListener() = default;

    // The data comes as one string, so reading it is left to the listener.
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// The attribution SDK.
class IAttribution {
public:
    using Extras = OrderedMap<std::string, std::string>;

    virtual ~IAttribution() = default;

    /// For the SDK and for its ad-revenue module.
    virtual void SetDebug(bool debug) = 0;
    // A `Ref` does not own its target, so something else must keep the listener alive.
    virtual void Initialize(const std::string& devKey, const std::string& appId, Ref<IConversionListener> listener) = 0;
    /// The ad-revenue module, then the SDK.
    virtual void Start() = 0;
    /// The SDK's own log.
    virtual void Log(const std::string& tag, const std::string& text) = 0;

    virtual void UpdateUninstallToken(const std::string& token) = 0;
    virtual void LogAdRevenue(const std::string& network, MediationKind kind, double value, const std::string& currency,
                              const Extras& extras) = 0;
};

} // namespace tb
