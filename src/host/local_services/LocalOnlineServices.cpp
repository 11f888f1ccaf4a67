/*
 * Provides analytics, an instance id and a dependency check locally: analytics calls go to the
 * shared EventLog, while the id and the check answer through Script, so the settings can delay
 * them or make them fail. Each asynchronous call returns its Task at once, and the copy held by
 * the callback completes it later. The analytics and remote configuration belong to the service,
 * so references to them must not outlive it.
 */
#include "host/local_services/LocalProviders.h"
#include "host/local_services/Script.h"
#include "platform/storage/StorageSystem.h"
#include "platform/streams/Scheduler.h"

#include <nlohmann/json.hpp>

#include <random>

namespace tb {
namespace {

// Not drawn from the game's random source, whose draws must not depend on a first launch.
std::string InstallId() {
    constexpr const char* kKey = "local_app_instance_id";
    PreferenceStore& preferences = StorageSystem::Instance().Preferences();
    // An empty value counts as not made yet. Each number is padded to eight hex digits, so 0x1f
    // becomes 0000001f, and the id is saved at once so that the next launch finds the same one.
    if (preferences.GetString(kKey).empty()) {
        std::random_device random;
        preferences.SetString(kKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
        preferences.Save();
    }
    return preferences.GetString(kKey);
}

class LocalAnalytics final : public IAnalytics {
public:
    explicit LocalAnalytics(std::shared_ptr<EventLog> events) : m_Events(std::move(events)) {}

    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        // The visit stores each value with its own type, so a number stays a number in the log,
        // and the ordered object keeps the order of insertion.
        auto object = nlohmann::ordered_json::object();
        for (const auto& [key, value] : parameters)
            std::visit([&](const auto& held) { object[key] = held; }, value);
        m_Events->Write("analytics", name, object);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        m_Events->Write("analytics", "user_property", {{"name", name}, {"value", value}});
    }

    Task<std::string> AppInstanceId() override {
        const Task<std::string> task;
        // InstallId() runs only when the step works, so a scripted failure does not create an id.
        Script::Answer(ServiceStep::AppInstanceId,
                       [task](bool works) { works ? task.Complete(InstallId()) : task.Fail(Script::kFailure); });
        return task;
    }

private:
    std::shared_ptr<EventLog> m_Events;
};

class LocalOnlineServices final : public IOnlineServices {
public:
    explicit LocalOnlineServices(std::shared_ptr<EventLog> events) : m_Analytics(std::move(events)) {}

    Task<DependencyStatus> CheckDependencies() override {
        const Task<DependencyStatus> task;
        Script::Answer(ServiceStep::DependencyCheck, [this, task](bool works) {
            // The token waits one more frame, which lets code that awaits this check subscribe
            // first. A failed check raises no token, yet it completes the task with Unavailable
            // instead of failing it.
            if (works)
                Scheduler::Instance().InNextFrame([this] { onMessagingToken.Raise("local-messaging-token"); });
            task.Complete(works ? DependencyStatus::Available : DependencyStatus::Unavailable);
        });
        return task;
    }

    IRemoteConfig& RemoteConfig() override { return *m_RemoteConfig; }
    IAnalytics& Analytics() override { return m_Analytics; }

private:
    LocalAnalytics m_Analytics;
    std::shared_ptr<IRemoteConfig> m_RemoteConfig = MakeLocalRemoteConfig();
};

} // namespace

std::shared_ptr<IOnlineServices> MakeLocalOnlineServices(std::shared_ptr<EventLog> events) {
    return std::make_shared<LocalOnlineServices>(std::move(events));
}

} // namespace tb
