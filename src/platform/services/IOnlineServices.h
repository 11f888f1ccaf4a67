#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Signal.h"
#include "platform/core/Time.h"
#include "platform/streams/Task.h"

#include <variant>

namespace tb {

struct FetchInfo {
    enum class Status { Never, Pending, Success, Failure };
    enum class Reason { None, Throttled, Error };

    Status status = Status::Never;
    Reason failureReason = Reason::None;
    Time::WallTime fetchTime = {};
    Time::WallTime throttledUntil = {};
};

/// Values tuned from outside. Fetched values are read only once they are activated, and both last across runs.
class IRemoteConfig {
public:
    using Values = OrderedMap<std::string, std::string>;

    virtual ~IRemoteConfig() = default;

    virtual Task<> SetDefaults(Values defaults) = 0;
    /// Values younger than `cacheAge` are accepted without asking the server.
    virtual Task<> Fetch(std::chrono::seconds cacheAge) = 0;
    /// With the service's own cache age.
    virtual Task<> FetchAndActivate() = 0;
    virtual FetchInfo Info() const = 0;

    virtual std::vector<std::string> Keys() const = 0;
    virtual std::optional<std::string> Value(const std::string& key) const = 0;
};

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

class IAnalytics {
public:
    // The service's predefined names.
    static constexpr const char* kLevel = "level";
    static constexpr const char* kValue = "value";
    static constexpr const char* kCurrency = "currency";
    static constexpr const char* kSuccess = "success";
    static constexpr const char* kLevelStart = "level_start";
    static constexpr const char* kLevelEnd = "level_end";

    virtual ~IAnalytics() = default;

    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual Task<std::string> AppInstanceId() = 0;
};

enum class DependencyStatus { Available, Unavailable };

/// The online-services SDK.
class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;

    Signal<const std::string&> onMessagingToken;

    virtual Task<DependencyStatus> CheckDependencies() = 0;
    virtual IRemoteConfig& RemoteConfig() = 0;
    virtual IAnalytics& Analytics() = 0;
};

} // namespace tb
