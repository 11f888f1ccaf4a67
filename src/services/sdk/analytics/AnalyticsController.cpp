/*
 * Holds the level-start and level-end events for the current run and turns raising one into
 * analytics calls. Once InitializeLogEventQuillpoint has subscribed the attribution handlers, a
 * log call raises its event, the handlers fill in parameters and names, and Send logs the result.
 */
#include "services/sdk/analytics/AnalyticsController.h"

#include "platform/core/RunLocal.h"
#include "platform/services/Services.h"
#include "services/sdk/analytics/FirebaseLog.h"
#include "services/sdk/threads/RoutineRunner.h"

namespace tb::VeltroSDK::Core::Analytics::AnalyticsController {
namespace {

struct LevelEvents {
    LevelEvent start, end;
};

void Send(const LevelEvent& event, const InputData& input) {
    AnalyticsParameters parameters;
    EventNames names;
    event.Raise(parameters, names, input);
    // The names share one parameter set, so two names would log two events with equal parameters.
    for (const std::string& name : names)
        Services::Analytics().LogEvent(name, parameters);
}

} // namespace

LevelEvent& OnLevelStartInitialize() { return RunLocal<LevelEvents>().start; }
LevelEvent& OnLevelEndInitialize() { return RunLocal<LevelEvents>().end; }

void InitializeLogEventQuillpoint() {
    OnLevelStartInitialize().Subscribe(Quillpoint::FirebaseLog::OnLevelStartInitialize);
    OnLevelEndInitialize().Subscribe(Quillpoint::FirebaseLog::OnLevelEndInitialize);
    // The start-up table runs this before RoutineRunner::Initialize, so the routine has to wait
    // for the runner.
    RoutineRunner::WhenInitialized([] { RoutineUtils::StartRoutine(Quillpoint::FirebaseLog::AttributionLog()); });
}

void LogLevelStart() { Send(OnLevelStartInitialize(), {}); }
// The level-end handler reads this exact key and expects a bool.
void LogLevelEnd(bool isSuccess) { Send(OnLevelEndInitialize(), {{"isSuccess", isSuccess}}); }

} // namespace tb::VeltroSDK::Core::Analytics::AnalyticsController
