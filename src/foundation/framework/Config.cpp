/*
 * Looks up facts that are not compiled in, from the preferences, an asset and the environment; a
 * missing setting or variable gives an empty string.
 */
#include "foundation/framework/Config.h"

#include "foundation/framework/constants/StringHelper.h"
#include "foundation/preferences/VPlayerPrefs.h"
#include "platform/assets/Assets.h"

#include <cstdlib>

namespace tb::Config {

int VersionFirstInstall() {
    // Zero counts as not yet recorded, so later versions leave the number alone once it is stored.
    if (VPlayerPrefs::GetInt(StringHelper::VERSION_FIRST_INSTALL) == 0)
        VPlayerPrefs::SetInt(StringHelper::VERSION_FIRST_INSTALL, versionCode);
    return VPlayerPrefs::GetInt(StringHelper::VERSION_FIRST_INSTALL);
}

std::string Setting(const char* name) {
    const AssetNode settings = Assets::Load("publisher.json");
    return settings.Has(name) ? settings[name].String() : "";
}

std::string Secret(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace tb::Config
