/*
 * Supplies the attribution side of the level events and the first-open report. The two handlers
 * are called while AnalyticsController raises its events: they add level details to the shared
 * parameters and insert the event name to send. Separately, AttributionLog runs as a routine that
 * waits for the analytics instance id and then sends it to the configured host. Whether it goes
 * ahead depends on a stored marker, which IsFirstOpen reads and SetIsFirstOpen writes.
 */
#include "services/sdk/analytics/FirebaseLog.h"

#include "foundation/framework/Config.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/services/Services.h"
#include "platform/storage/StorageSystem.h"
#include "platform/web/Url.h"
#include "platform/web/WebSystem.h"
#include "services/sdk/bridge/BridgedProperties.h"

namespace tb::VeltroSDK::Quillpoint::FirebaseLog {
namespace {

#ifdef __ANDROID__
constexpr const char* kPlatform = "android";
#else
constexpr const char* kPlatform = "ios"; // the endpoint knows only these two
#endif

PreferenceStore& Store() { return StorageSystem::Instance().Preferences(); }

// A value that is already present wins, so a handler that ran earlier can override these defaults.
void AddIfAbsent(AnalyticsParameters& parameters, const std::string& name, AnalyticsValue value) {
    if (!parameters.Contains(name))
        parameters[name] = std::move(value);
}

void AddLevel(AnalyticsParameters& parameters) {
    AddIfAbsent(parameters, IAnalytics::kLevel, std::int64_t(CurrentLevelAttribute::Value()));
    AddIfAbsent(parameters, "level_mode", CurrentLevelModeAttribute::Value());
}

} // namespace

bool IsFirstOpen() {
    const int marker = Store().GetInt(FirstOpenKey);
    // With a maximum of 5, markers from 0 down to -4 count as a first open; 1 and -5 do not.
    return marker <= 0 && marker > -MaximumRetry;
}

void SetIsFirstOpen(bool isFirstOpen) {
    // With no key, true stores 0; further calls with true store -1, -2 and so on, and -5 ends the
    // retries. The clamp keeps the subtraction from overflowing: INT_MIN is raised by one and then
    // lowered back to INT_MIN.
    const int retried = Store().HasKey(FirstOpenKey) ? std::max(Store().GetInt(FirstOpenKey), INT_MIN + 1) - 1 : 0;
    Store().SetInt(FirstOpenKey, isFirstOpen ? retried : 1);
}

void OnLevelStartInitialize(AnalyticsParameters& parameters, EventNames& eventNames, const InputData&) {
    AddLevel(parameters);
    eventNames.insert(IAnalytics::kLevelStart);
}

void OnLevelEndInitialize(AnalyticsParameters& parameters, EventNames& eventNames, const InputData& inputData) {
    AddLevel(parameters);
    // The cast throws std::bad_any_cast if the input holds anything but a bool.
    AddIfAbsent(parameters, IAnalytics::kSuccess, ToText(std::any_cast<bool>(inputData.At("isSuccess"))));
    eventNames.insert(IAnalytics::kLevelEnd);
}

Routine AttributionLog() {
    if (!IsFirstOpen())
        co_return;
    const Task<std::string> id = Services::Analytics().AppInstanceId();
    // The lambda captures its own copy of the task, so the condition does not refer back to a
    // local variable.
    co_await Until([id] { return id.IsDone(); });
    if (!id.Succeeded()) {
        Log::Error("The first open was not reported: {}", id.Error());
        co_return;
    }

    const std::string bundleId = Config::package_name();
    const ServiceSettings& settings = Services::Settings();
    Log::Info("{} - {}: {}", bundleId, kPlatform, id.Result());
    // Tested only after the id has been logged, so the log shows the id even when no request
    // follows.
    if (settings.attributionHost.empty() || !Services::IsInternetReachable())
        co_return;
    const Task<WebResponse> request = WebSystem::Instance().Get(
        {.url = fmt::format("{}/appopen?bundle_id={}&platform={}&firebase_app_instance_id={}", settings.attributionHost,
                            Url::Encode(bundleId), kPlatform, Url::Encode(id.Result()))});
    co_await Until([request] { return request.IsDone(); });
}

} // namespace tb::VeltroSDK::Quillpoint::FirebaseLog
