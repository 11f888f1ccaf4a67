/*
 * Defines the SDK's start-up operations in one table and derives two things from it.
 * DeclareStartUpEntries registers the functions under their module, type and method names, and
 * ListStartUpEntries produces the same names grouped by phase and sorted. RuntimeInitializeInfo
 * later finds a function by those names, so the declaration has to happen before the phases run.
 */
#include "services/sdk/startup/StartUpEntries.h"

#include "platform/reflection/NameRegistry.h"
#include "services/sdk/ads/AdsController.h"
#include "services/sdk/ads/AdsDatabase.h"
#include "services/sdk/analytics/AnalyticsController.h"
#include "services/sdk/bridge/RequirePropertyAttribute.h"
#include "services/sdk/config/VeltroSDKConfig.h"
#include "services/sdk/threads/RoutineRunner.h"
#include "services/sdk/threads/ThreadUtils.h"

namespace tb::VeltroSDK {
namespace {

using enum RuntimeInitializeLoadType;

// One row of the table: when to run, the three names to register, and the function itself. Order
// is compared only within a phase, so the analytics row at -50 still precedes the runner row at
// -9000, which belongs to the next phase.
struct Entry {
    RuntimeInitializeAttribute attribute;
    const char* module;
    const char* type;
    const char* method;
    void (*run)();
};

// These strings are lookup keys in the registry, so a changed name must also change in any
// start-up list already written out.
constexpr const char* kCore = "VeltroSDK.Core";
constexpr const char* kBaseLib = "VeltroSDK.Core.BaseLib";
constexpr const char* kThreadUtils = "VeltroSDK.Core.BaseLib.Utils.ThreadUtils";

// clang-format off
constexpr Entry kEntries[] = {
    {{-11000, AfterAssembliesLoaded}, kBaseLib, kThreadUtils, "MainThreadRegister", ThreadUtils::MainThreadRegister},
    {{-10000, AfterAssembliesLoaded}, kCore, "VeltroSDK.Core.VeltroSDKConfig", "Initialize", VeltroSDKConfig::Initialize},
    {{-100, AfterAssembliesLoaded}, kBaseLib, "VeltroSDK.Core.BaseLib.Initializer.Initializer_RequireProperty",
     "Initializer", Initializer_RequireProperty::Initializer},
    {{-50, AfterAssembliesLoaded}, kCore, "VeltroSDK.Core.Analytics.AnalyticsController",
     "InitializeLogEventQuillpoint", Core::Analytics::AnalyticsController::InitializeLogEventQuillpoint},
    {{-9000, BeforeSceneLoad}, kBaseLib, kThreadUtils, "RunnerInitializer", ThreadUtils::RunnerInitializer},
    {{-1000, BeforeSceneLoad}, kBaseLib, "VeltroSDK.Core.BaseLib.RoutineRunner", "Initialize", RoutineRunner::Initialize},
    {{-11, BeforeSceneLoad}, "VeltroSDK.MediationIntegration.BaseLib", "VeltroSDK.BaseLib.AdsDatabase", "Initialize",
     AdsDatabase::Initialize},
    {{-10, AfterSceneLoad}, kCore, "VeltroSDK.Core.Ads.AdsController", "Initialize", AdsController::Initialize},
};
// clang-format on

std::vector<RuntimeInitializeInfo> ListOf(RuntimeInitializeLoadType phase) {
    std::vector<RuntimeInitializeInfo> list;
    for (const Entry& entry : kEntries) {
        if (entry.attribute.LoadType == phase)
            list.push_back({entry.module, entry.type, entry.method, entry.attribute.Order});
    }
    // Lower numbers come first: the first phase runs -11000, -10000, -100, -50. That registers the
    // main thread before the configuration is loaded. Rows with equal numbers keep their table
    // order because the sort is stable.
    std::ranges::stable_sort(list, {}, &RuntimeInitializeInfo::Order);
    return list;
}

} // namespace

void DeclareStartUpEntries() {
    // Assigning to an existing method name replaces its function, so a type's method names must
    // differ.
    for (const Entry& entry : kEntries)
        NameRegistry::Declare(entry.module, entry.type).methods[entry.method] = entry.run;
}

RuntimeInitializeInfo::RuntimeInitializeInfoPack ListStartUpEntries() {
    // The lists are matched to the pack's members by position. All three have the same type, so
    // swapping two would compile and run entries in the wrong phase.
    return {ListOf(AfterAssembliesLoaded), ListOf(BeforeSceneLoad), ListOf(AfterSceneLoad)};
}

} // namespace tb::VeltroSDK
