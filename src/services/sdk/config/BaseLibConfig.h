/*
 * Holds the SDK's general settings. Code that needs the loaded values uses Instance, which may be
 * null, while InstanceOrDefault returns a copy, so changes to its result do not reach the
 * registered object.
 */
#pragma once

#include "services/sdk/config/BaseConfig.h"

namespace tb::VeltroSDK {

struct BaseLibConfig : BaseConfig<BaseLibConfig> {
    static constexpr const char* ConfigName = "BaseLibConfig";
    static constexpr const char* kFullName = "VeltroSDK.Core.BaseLib.BaseLibConfig";

    // These initial values are what InstanceOrDefault yields when nothing is registered.
    std::string veltroSDK_Version = "0.0.1";
    std::string veltroSDK_AppId = "VeltroSDKAppId";
    bool veltroSDK_DebugMode = false;
    bool veltroSDK_LogLowLevel = false;
    int asyncInterval = 500; // milliseconds
    int threadCatchUpSingleFrameCommand = 10;

    TB_FIELDS(veltroSDK_Version, veltroSDK_AppId, veltroSDK_DebugMode, veltroSDK_LogLowLevel, asyncInterval,
              threadCatchUpSingleFrameCommand)

    /// For code that must go on when the configuration failed to load.
    static BaseLibConfig InstanceOrDefault() { return Instance() ? *Instance() : BaseLibConfig(); }
};

} // namespace tb::VeltroSDK
