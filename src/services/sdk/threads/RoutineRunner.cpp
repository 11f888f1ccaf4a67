/*
 * Keeps one component across scenes so that code outside any scene object can start routines on
 * it. `Initialize` makes that component, whose creation also links the application's signals to
 * the `HostBridge`. Actions registered earlier wait in a list and run at the end of `Initialize`,
 * while later ones run at once. The delay helpers go through the same `StartRoutine`.
 */
#include "services/sdk/threads/RoutineRunner.h"

#include "platform/core/Application.h"
#include "platform/scene/Component.h"
#include "platform/services/Services.h"
#include "services/sdk/threads/HostBridge.h"
#include "services/sdk/utils/LogUtils.h"

namespace tb::VeltroSDK {
namespace {

class Runner final : public Component {
    void OnCreate() override {
        HostBridge& bridge = HostBridge::Current();
        Application& application = Application::Current();
        Services::MobileAds().onAppStateChanged.Connect(this,
                                                        [&](AppState state) { bridge.OnAppStateChanged.Raise(state); });
        // The sense is turned round: `foreground` false raises `OnPause` with true.
        application.onForegroundChanged.Connect(this, [&](bool foreground) { bridge.OnPause.Raise(!foreground); });
        application.onFocusChanged.Connect(this, [&](bool focused) { bridge.OnFocus.Raise(focused); });
    }
};

struct State {
    Ref<Runner> instance;
    std::vector<std::function<void()>> waiting;
};

} // namespace

void RoutineRunner::Initialize() {
    Object& object = Object::Create("RoutineRunner");
    object.KeepAcrossScenes();
    State& state = RunLocal<State>();
    state.instance = object.Add<Runner>();
    // The instance is set by now, so a waiting action can find the runner. The exchange empties
    // the list before the loop, so an action that calls `WhenInitialized` runs its own at once and
    // leaves this iteration alone.
    for (const auto& action : std::exchange(state.waiting, {}))
        action();
}

void RoutineRunner::WhenInitialized(std::function<void()> action) {
    State& state = RunLocal<State>();
    if (state.instance)
        action();
    else
        state.waiting.push_back(std::move(action));
}

RoutineHandle RoutineRunner::StartRoutine(Routine routine) {
    // Only the main thread may look at the runner.
    if (ThreadUtils::IsOnOtherThread())
        return {};
    const Ref<Runner> runner = RunLocal<State>().instance;
    if (!runner)
        LogUtils::LogError("RoutineRunner is not initialized");
    // `IsOnMainThread` also needs the thread runner, so until that exists the routine is dropped
    // and the caller gets an empty handle.
    return runner && ThreadUtils::IsOnMainThread() ? runner->StartRoutine(std::move(routine)) : RoutineHandle();
}

Routine RoutineUtils::DelayAction(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    if (action)
        action();
}

RoutineHandle RoutineUtils::StartDelayAction(std::function<void()> action, float delay) {
    return StartRoutine(DelayAction(std::move(action), delay));
}

} // namespace tb::VeltroSDK
