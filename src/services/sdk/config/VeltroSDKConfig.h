#pragma once

#include "services/sdk/config/AdsConfigs.h"
#include "services/sdk/config/BaseLibConfig.h"

namespace tb::VeltroSDK {

/// The SDK's root configuration, assets/sdk/VeltroSDKConfig.json.
struct VeltroSDKConfig {
    bool logVerbose = false;
    bool logError = false;
    bool tester = false;
    bool testServer = false;
    bool firebaseOnly = false;
    bool noSync = false;
    std::optional<BaseLibConfig> baseLibConfig;
    std::optional<BaseAdsConfig> baseAdsConfig;
    std::optional<AdMobConfig> adMobConfig;
    std::optional<MaxConfig> maxConfig;

    TB_FIELDS(logVerbose, logError, tester, testServer, firebaseOnly, noSync, baseLibConfig, baseAdsConfig, adMobConfig,
              maxConfig)

    /// Read once a run. Throws when there is no such asset.
    static VeltroSDKConfig& GetConfig();
    static void Initialize() { GetConfig()._Initialize(); }
    /// Throws at the first module that is missing.
    void _Initialize();
};

} // namespace tb::VeltroSDK
