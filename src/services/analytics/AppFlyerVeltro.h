/*
 * Declares a component that holds the start-up settings of the attribution SDK and listens for its
 * results. The settings must be filled in before Start runs, while the static methods work without
 * an instance.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/IAttribution.h"

namespace tb {

/// Starts the attribution SDK, and reports every paid ad impression to it.
class AppFlyerVeltro final : public Component, public IConversionListener {
public:
    using Name = const std::string&;

    std::string appId;
    bool isDebug = false;
    // Start reads this once; changing it later does not register the listener.
    bool getConversionData = false;

    static void LogRevenue(Name placement, Name network, Name unit, Name format, double value, Name currency);
    static void OnTokenReceived(const std::string& token);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    void Start() override;
};

} // namespace tb
