/*
 * Declares the settings of the SDK's advertising modules. Each struct derives from BaseConfig with
 * itself as the argument, which gives it a separate instance slot for the run. VeltroSDKConfig
 * owns the objects, fills in the Android ids after reading its asset, and then registers each one,
 * after which Instance returns it.
 */
#pragma once

#include "services/sdk/config/BaseConfig.h"

namespace tb::VeltroSDK {

struct BaseAdsConfig : BaseConfig<BaseAdsConfig> {
    // configPath builds on this name: here it yields
    // Assets/VeltroSDK/Core/Resources/_C_AdsConfig.asset.
    static constexpr const char* ConfigName = "AdsConfig";
    // Appears in the exception that Initialize throws when the module is absent.
    static constexpr const char* kFullName = "VeltroSDK.BaseLib.BaseAdsConfig";

    std::string adBreakResource; // a template whose root is an `IAdBreakable`
    bool ecpmEnable = false;
    int ecpmExpiredTime = 24;
    std::string ecpmFetchUrl;

    TB_FIELDS(adBreakResource, ecpmEnable, ecpmExpiredTime, ecpmFetchUrl)

    void InitializeRemoteConfig() {}
};

// The Android keys and ids of these two come from the services' settings, not from the asset.

struct AdMobConfig : BaseConfig<AdMobConfig> {
    static constexpr const char* ConfigName = "AdMobConfig";
    static constexpr const char* kFullName = "VeltroSDK.BaseLib.AdMobConfig";

    std::string appId_Android, appId_IOS, auto_OpenAppIdAndroid, auto_OpenAppIdIOS;

    // The Android members are left out because TakeIds sets them; a field added here is expected
    // from the asset.
    TB_FIELDS(appId_IOS, auto_OpenAppIdIOS)

    const std::string& AppId() const { return appId_Android; }
    // Returns a reference into this object, so it must not outlive the root configuration that
    // holds it.
    const std::string& Auto_OpenAppId() const { return auto_OpenAppIdAndroid; }
};

struct MaxConfig : BaseConfig<MaxConfig> {
    static constexpr const char* ConfigName = "MaxConfig";
    static constexpr const char* kFullName = "VeltroSDK.BaseLib.MaxConfig";

    // TakeIds copies the mediation key into the Android member; the three Android unit ids below
    // come from the settings' banner, interstitial and rewarded units.
    std::string sdkKeyAndroid, sdkKeyIOS;
    std::string bannerAdUnitIdAndroid, bannerAdUnitIdIOS;
    std::string interstitialAdUnitIdAndroid, interstitialAdUnitIdIOS;
    std::string rewardedAdUnitIdAndroid, rewardedAdUnitIdIOS;
    bool enableInitDebugMode = false;

    TB_FIELDS(sdkKeyIOS, bannerAdUnitIdIOS, interstitialAdUnitIdIOS, rewardedAdUnitIdIOS, enableInitDebugMode)

    const std::string& SDKKey() const { return sdkKeyAndroid; }
    const std::string& BannerAdUnitId() const { return bannerAdUnitIdAndroid; }
    const std::string& InterstitialAdUnitId() const { return interstitialAdUnitIdAndroid; }
    const std::string& RewardedAdUnitId() const { return rewardedAdUnitIdAndroid; }
};

// Starts with a price of 0 and an empty id.
struct AdmobUnitIdPair {
    float bidPrice = 0;
    std::string unitId;
};

} // namespace tb::VeltroSDK
