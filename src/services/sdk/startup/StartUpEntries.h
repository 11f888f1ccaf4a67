#pragma once

#include "services/sdk/startup/RuntimeInitializeInfo.h"

namespace tb::VeltroSDK {

enum class RuntimeInitializeLoadType { AfterSceneLoad, BeforeSceneLoad, AfterAssembliesLoaded };

/// Where an operation belongs in the start-up list.
struct RuntimeInitializeAttribute {
    int Order;
    RuntimeInitializeLoadType LoadType;
};

/// Enters the SDK's start-up operations in the name registry.
void DeclareStartUpEntries();
/// The list that their attributes call for. The running game reads only the shipped file, which must agree with it.
RuntimeInitializeInfo::RuntimeInitializeInfoPack ListStartUpEntries();

} // namespace tb::VeltroSDK
