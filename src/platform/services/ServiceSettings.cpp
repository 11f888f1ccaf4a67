/*
 * Turns a settings file into a `ServiceSettings`. `Load` reads the file and passes its root to
 * `Read`, which walks the fields that are present and hands the nested groups to the helpers. A
 * field that is left out keeps its default from the struct. Unknown names and malformed addresses
 * are reported on the node that holds them.
 */
#include "platform/services/ServiceSettings.h"

#include "platform/assets/Assets.h"
#include "platform/web/Url.h"

namespace tb {
namespace {

// Both in the order of their enumerations.
constexpr std::array kAdKinds{"interstitial",        "rewarded", "banner", "collapsibleBanner", "appOpen", "native",
                              "rewardedInterstitial"};
// `Named` casts a position in this list to `ServiceStep`, so a step added, removed or moved there
// needs the same change here.
constexpr std::array kSteps{"mediationStart",  "mobileAdsStart",  "interstitialLoad",
                            "rewardedLoad",    "bannerLoad",      "collapsibleBannerLoad",
                            "appOpenLoad",     "nativeLoad",      "rewardedInterstitialLoad",
                            "adShow",          "consentUpdate",   "consentFormLoad",
                            "consentFormShow", "dependencyCheck", "remoteFetch",
                            "remoteActivate",  "appInstanceId",   "conversionData",
                            "storeItems"};

// The position becomes the enumerator: "banner" is at 2 in `kAdKinds`, which is `AdKind::Banner`.
// The check has to come before the cast, since the end position stands for no enumerator.
template <class Enum, class Names> Enum Named(const Names& names, const std::string& name, const AssetNode& where) {
    const auto found = std::ranges::find(names, name);
    where.Require(found != names.end(), "is not a known name");
    return Enum(found - names.begin());
}

std::string Text(const AssetNode& node, std::string_view field) { return node.Has(field) ? node[field].String() : ""; }

// A missing field and an empty text both give an empty address and skip the check, so
// `node[field]` is reached only when the field exists.
std::string Address(const AssetNode& node, std::string_view field) {
    const std::string address = Text(node, field);
    if (!address.empty())
        node[field].Require(Url::IsHttp(address), "must start with http:// or https://");
    return address;
}

// A web address stays as it is, and other text is a path: "remote.json" with the folder /game
// becomes the file URL of /game/remote.json. An absolute path replaces `folder`, as `operator/`
// does. Empty text returns early, or it would turn into the URL of the folder itself.
std::string AddressOrFile(const AssetNode& node, std::string_view field, const std::filesystem::path& folder) {
    const std::string source = Text(node, field);
    return source.empty() || Url::IsHttp(source) ? source : Url::OfFile(folder / source);
}

void ReadKeys(const AssetNode& keys, ServiceSettings& settings) {
    settings.mediationKey = Text(keys, "mediationKey");
    settings.mobileAdsAppId = Text(keys, "mobileAdsAppId");
    settings.attributionDevKey = Text(keys, "attributionDevKey");
    settings.attributionAppId = Text(keys, "attributionAppId");
}

void ReadHosts(const AssetNode& hosts, const std::filesystem::path& folder, ServiceSettings& settings) {
    settings.attributionHost = Address(hosts, "attribution");
    settings.pictureHost = Address(hosts, "pictures");
    settings.geolocationHost = Address(hosts, "geolocation");
    settings.sheetHost = Address(hosts, "sheets");
    settings.flagUrl = Address(hosts, "flags");
    settings.pingAddress = Text(hosts, "ping");
    settings.remoteConfigUrl = AddressOrFile(hosts, "remoteConfig", folder);
    settings.backendUrl = AddressOrFile(hosts, "backend", folder);
}

void ReadScript(const AssetNode& script, ServiceSettings& settings) {
    for (const auto& [name, step] : script.Members()) {
        // A step with only "failures": 2 gets the delay 0, so it fails twice without waiting. A
        // delay is at most one day.
        settings.script[Named<ServiceStep>(kSteps, name, step)] = {
            step.Has("delay") ? step["delay"].Float(0, 86400) : 0,
            step.Has("failures") ? step["failures"].Int(0, 1'000'000'000) : 0};
    }
}

} // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file) {
    // Relative paths start at the folder of the settings file, not at the working directory.
    return Read(Assets::LoadFile(file), file.parent_path());
}

ServiceSettings ServiceSettings::Read(const AssetNode& root, const std::filesystem::path& folder) {
    ServiceSettings settings;
    for (const auto& [field, value] : root.Members()) {
        if (field == "keys") {
            ReadKeys(value, settings);
        } else if (field == "hosts") {
            ReadHosts(value, folder, settings);
        } else if (field == "script") {
            ReadScript(value, settings);
        } else if (field == "units") {
            for (const auto& [kind, unit] : value.Members())
                settings.units[Named<AdKind>(kAdKinds, kind, unit)] = unit.String();
        } else if (field == "fills") {
            for (const AssetNode& kind : value.Items())
                settings.fills.push_back(Named<AdKind>(kAdKinds, kind.String(), kind));
        } else if (field == "reachable") {
            settings.reachable = value.Bool();
        } else if (field == "consentRequired") {
            settings.consentRequired = value.Bool();
        } else if (field == "rewardedSeconds") {
            settings.rewardedSeconds = value.Float(0, 120);
        } else if (field == "eventLogBytes") {
            settings.eventLogBytes = value.Int(1024, 1 << 30);
        } else if (field == "segments") {
            // An empty list is refused because leaving the field out is the way to keep the game's
            // own segments.
            value.Require(!value.Items().empty(), "needs at least one segment");
            settings.segments = value.Dump();
        } else {
            // Catches a misspelt field, which would otherwise leave a default in force unnoticed.
            value.Fail("is not a known setting");
        }
    }
    return settings;
}

bool ServiceSettings::Fills(AdKind kind) const { return std::ranges::find(fills, kind) != fills.end(); }

} // namespace tb
