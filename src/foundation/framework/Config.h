#pragma once

#include <string>

namespace tb {

/// The facts of this build.
namespace Config {

inline constexpr char settingProductName[] = "Tillbrook";
inline constexpr char productNameBuild[] = "Tillbrook";
inline constexpr char settingLogo[] = "GAME_ICON";
inline constexpr int versionCode = 2024071901;
inline constexpr char versionName[] = "1.0.0";
inline constexpr int settingVersionCode = versionCode;
inline constexpr const char* settingVersionName = versionName;
/// In an address, it marks an avatar that is among the game's own pictures.
inline constexpr char Link_Avatar_Save[] = "Wrenfold/avatar";
inline constexpr char StoreIDPlayFab[] = "Config";

constexpr int VersionCodeAll() { return versionCode / 100; }
/// The version of the first start that asked.
int VersionFirstInstall();

// Whoever publishes the game fills in assets/publisher.json. What it leaves out is empty.
std::string Setting(const char* name);
inline std::string package_name() { return Setting("packageName"); }
inline std::string OPEN_LINK_RATE() { return "market://details?id=" + package_name(); }
inline std::string FanpageLinkWeb() { return Setting("groupPage"); }
inline std::string FanpageLinkApp() { return FanpageLinkWeb(); }
inline std::string LinkFeedback() { return Setting("webSite"); }
inline std::string LinkPolicy() { return Setting("privacyPolicy"); }
inline std::string LinkTerm() { return Setting("termsOfUse"); }
inline std::string LinkTermOfSerice() { return LinkTerm(); }
inline std::string LinkMoreGame() { return Setting("developerPage"); }
inline std::string IdFanPage() { return Setting("pageId"); }
inline std::string IdGroup() { return Setting("groupId"); }
inline std::string PLAYFAB_TITLE_ID() { return Setting("backendTitleId"); }
inline std::string settingKeyStore() { return Setting("keyStore"); }
inline std::string settingAliasName() { return Setting("keyAlias"); }

// Secrets come from the environment, so that they are in neither the program nor its assets.
std::string Secret(const char* variable);
inline std::string keyaliasPass() { return Secret("TILLBROOK_KEY_PASSWORD"); }
inline std::string keystorePass() { return Secret("TILLBROOK_KEYSTORE_PASSWORD"); }
inline std::string AdNetworkDevKey() { return Secret("TILLBROOK_AD_NETWORK_KEY"); }
inline std::string AttributionAppToken() { return Secret("TILLBROOK_ATTRIBUTION_TOKEN"); }

} // namespace Config
} // namespace tb
