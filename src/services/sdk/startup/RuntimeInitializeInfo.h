#pragma once

#include "platform/reflection/Fields.h"

#include <string>
#include <vector>

namespace tb::VeltroSDK {

/// One entry of the start-up list: a static operation, by name.
struct RuntimeInitializeInfo {
    struct RuntimeInitializeInfoPack;

    static constexpr const char* FileName = "RuntimeInitializeInfos.inz";

    std::string AssemblyName;
    std::string TypeName;
    std::string MethodName;
    int Order = 0; // not in the file, whose own order holds

    TB_FIELDS(AssemblyName, TypeName, MethodName)

    /// Finds the operation and runs it. Throws when there is none.
    void Initialize() const;
};

struct RuntimeInitializeInfo::RuntimeInitializeInfoPack {
    std::vector<RuntimeInitializeInfo> afterAssembliesLoaded, beforeSceneLoad, afterSceneLoad;

    TB_FIELDS(afterAssembliesLoaded, beforeSceneLoad, afterSceneLoad)
};

} // namespace tb::VeltroSDK
