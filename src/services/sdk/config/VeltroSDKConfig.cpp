/*
 * Loads the root configuration and publishes its modules. GetConfig reads the asset on first use,
 * completes it with ids from the services' settings and keeps it for the run; _Initialize then
 * registers each module's address for BaseConfig::Instance.
 */
#include "services/sdk/config/VeltroSDKConfig.h"

#include "platform/assets/Assets.h"
#include "platform/core/Application.h"
#include "platform/services/Services.h"
#include "services/sdk/utils/JsonUtils.h"

namespace tb::VeltroSDK {
namespace {

constexpr const char* kAsset = "sdk/VeltroSDKConfig.json";

void TakeIds(VeltroSDKConfig& root, const ServiceSettings& settings) {
    // An absent module is skipped here; it is _Initialize that throws for it.
    if (auto& config = root.adMobConfig) {
        config->appId_Android = settings.mobileAdsAppId;
        config->auto_OpenAppIdAndroid = settings.Unit(AdKind::AppOpen);
    }
    if (auto& config = root.maxConfig) {
        config->sdkKeyAndroid = settings.mediationKey;
        config->bannerAdUnitIdAndroid = settings.Unit(AdKind::Banner);
        config->interstitialAdUnitIdAndroid = settings.Unit(AdKind::Interstitial);
        config->rewardedAdUnitIdAndroid = settings.Unit(AdKind::Rewarded);
    }
}

} // namespace

VeltroSDKConfig& VeltroSDKConfig::GetConfig() {
    auto& config = RunLocal<std::optional<VeltroSDKConfig>>();
    if (config)
        return *config;
    if (!std::filesystem::exists(Application::Current().assetsFolder / kAsset))
        throw std::runtime_error("VeltroSDKConfig.asset not found");
    // If parsing throws, the stored optional stays empty and the next call tries again.
    config = JsonUtils::FromJson<VeltroSDKConfig>(Assets::Load(kAsset).Dump());
    TakeIds(*config, Services::Settings());
    return *config;
}

void VeltroSDKConfig::_Initialize() {
    // The order matters on failure: with adMobConfig missing, the first two modules are already
    // registered when the exception leaves, but maxConfig is not.
    BaseLibConfig::Initialize(baseLibConfig);
    BaseAdsConfig::Initialize(baseAdsConfig);
    AdMobConfig::Initialize(adMobConfig);
    MaxConfig::Initialize(maxConfig);
}

} // namespace tb::VeltroSDK
