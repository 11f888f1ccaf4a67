#pragma once

#include "platform/core/OrderedMap.h"

#include <filesystem>
#include <string>

namespace tb {

class AssetNode;

enum class AdKind { Interstitial, Rewarded, Banner, CollapsibleBanner, AppOpen, Native, RewardedInterstitial };

/// The steps of the local providers that the settings can delay or make fail.
enum class ServiceStep {
    MediationStart,
    MobileAdsStart,
    InterstitialLoad,
    RewardedLoad,
    BannerLoad,
    CollapsibleBannerLoad,
    AppOpenLoad,
    NativeLoad,
    RewardedInterstitialLoad,
    AdShow,
    ConsentUpdate,
    ConsentFormLoad,
    ConsentFormShow,
    DependencyCheck,
    RemoteFetch,
    RemoteActivate,
    AppInstanceId,
    ConversionData,
    StoreItems,
};

/// The file chosen by `--services`, described in docs/services.md. Every field of it may be left out.
struct ServiceSettings {
    struct Scripted {
        float delay = 0;  // real seconds
        int failures = 0; // how many attempts fail before the first that works
    };

    /// Both throw a `FatalError` that names the field. Relative paths start at `folder`.
    static ServiceSettings Load(const std::filesystem::path& file);
    static ServiceSettings Read(const AssetNode& root, const std::filesystem::path& folder);

    bool Fills(AdKind kind) const;
    std::string Unit(AdKind kind) const { return units.ValueOr(kind, {}); }

    std::string mediationKey;
    std::string mobileAdsAppId;
    std::string attributionDevKey;
    std::string attributionAppId;
    OrderedMap<AdKind, std::string> units;

    // Empty means that nothing is sent there.
    std::string attributionHost; // scheme and host
    std::string pictureHost;     // scheme and host
    std::string geolocationHost; // scheme and host
    std::string sheetHost;       // scheme and host
    std::string flagUrl;         // with "{0}" for the country code
    std::string pingAddress;     // "host:port"
    std::string remoteConfigUrl; // http, https or file
    std::string backendUrl;      // likewise

    bool reachable = true;
    bool consentRequired = false;
    std::vector<AdKind> fills;
    float rewardedSeconds = 5;
    std::size_t eventLogBytes = 1 << 20;
    OrderedMap<ServiceStep, Scripted> script;
    /// The user segments as a JSON list; empty for the game's own.
    std::string segments;
};

} // namespace tb
