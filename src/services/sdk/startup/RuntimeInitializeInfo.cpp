/*
 * Runs a start-up entry by finding its method by name in the registry.
 */
#include "services/sdk/startup/RuntimeInitializeInfo.h"

#include "platform/core/Log.h"
#include "platform/reflection/NameRegistry.h"

namespace tb::VeltroSDK {

void RuntimeInitializeInfo::Initialize() const {
    // An unknown method yields an empty function, which the next test catches.
    const std::function<void()> method = NameRegistry::Find(AssemblyName, TypeName).methods.ValueOr(MethodName, {});
    if (!method)
        throw std::runtime_error("Property " + MethodName + " not found in type " + TypeName);
    // Logged before the call, so a failing entry is still named.
    Log::Info("Runtime Initialized: {}.{}", TypeName, MethodName);
    method();
}

} // namespace tb::VeltroSDK
