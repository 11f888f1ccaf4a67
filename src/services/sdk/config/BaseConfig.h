#pragma once

#include "platform/core/RunLocal.h"
#include "platform/reflection/Fields.h"

#include <stdexcept>
#include <string>

namespace tb::VeltroSDK {

/// The base of the SDK's module configurations. `Config` gives its `ConfigName` and its `kFullName`.
template <class Config> class BaseConfig {
public:
    /// Null until the root configuration has been initialised.
    static Config* Instance() { return RunLocal<Slot>().config; }

    /// Throws when the configuration is missing.
    static Config& Initialize(std::optional<Config>& config) {
        if (!config)
            throw std::runtime_error(std::string("Config is null| ") + Config::kFullName);
        return config->_Initialize();
    }

    Config& _Initialize() { return *(RunLocal<Slot>().config = static_cast<Config*>(this)); }
    static std::string configPath() {
        return std::string("Assets/VeltroSDK/Core/Resources/_C_") + Config::ConfigName + ".asset";
    }

private:
    struct Slot {
        Config* config = nullptr;
    };
};

} // namespace tb::VeltroSDK
