/*
 * Runs the start-up entries listed in a data file, phase by phase. AfterAssembliesLoaded must come
 * first, since it loads the pack that the other two phases read from shared run-local storage.
 */
#include "services/sdk/startup/Initialize_RuntimeCode.h"

#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "services/sdk/startup/RuntimeInitializeInfo.h"
#include "services/sdk/startup/StreamingAssetUtils.h"
#include "services/sdk/utils/JsonUtils.h"

namespace tb::VeltroSDK::Initialize_RuntimeCode {
namespace {

using Pack = RuntimeInitializeInfo::RuntimeInitializeInfoPack;

Pack& AllInitializer() { return RunLocal<Pack>(); }

void Run(const std::vector<RuntimeInitializeInfo>& entries) {
    // Entries run in list order, and an exception skips the rest of the list.
    for (const RuntimeInitializeInfo& entry : entries)
        entry.Initialize();
}

} // namespace

void AfterAssembliesLoaded() {
    Pack& pack = AllInitializer();
    pack = JsonUtils::FromJson<Pack>(StreamingAssetUtils::ReadAllText(RuntimeInitializeInfo::FileName, false));
    Log::Info("All Initializer: {}",
              pack.afterAssembliesLoaded.size() + pack.beforeSceneLoad.size() + pack.afterSceneLoad.size());
    Log::Info("After Asm Initialize\nCount: {}", pack.afterAssembliesLoaded.size());
    // The whole pack is stored by now, so a failure here leaves the later phases their entries.
    Run(pack.afterAssembliesLoaded);
}

// Without a loaded pack the list is empty and nothing runs.
void BeforeSceneLoad() { Run(AllInitializer().beforeSceneLoad); }
void AfterSceneLoad() { Run(AllInitializer().afterSceneLoad); }

} // namespace tb::VeltroSDK::Initialize_RuntimeCode
