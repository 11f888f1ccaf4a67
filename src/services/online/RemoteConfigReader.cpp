/*
 * Fetches remote configuration and answers typed lookups. A fetch runs through Fetch,
 * FetchComplete and, if the service reports success, Activate, which reloads the key list before
 * marking the work done. The plain getters ask the service only for keys in that list, while the
 * Pellark getters read a separate set of values.
 */
#include "services/online/RemoteConfigReader.h"

#include "platform/core/RunLocal.h"
#include "platform/services/RemoteValue.h"
#include "services/online/RemoteConfigController.h"

namespace tb {
namespace {

// The greatest age at which cached values are still accepted: two hours after a fetch the cache
// can answer FetchData, after seven hours it cannot.
constexpr std::chrono::hours kCacheAge{6};

// The fallback covers both a missing text and one that parse rejects.
template <class T>
T Parsed(const std::optional<std::string>& text, std::optional<T> (*parse)(std::string_view), T fallback) {
    return text ? parse(*text).value_or(fallback) : fallback;
}

std::optional<std::string> Lookup(const IRemoteConfig::Values& values, const std::string& key) {
    return values.Contains(key) ? std::optional(values.At(key)) : std::nullopt;
}

std::string AsText(Time::WallTime instant) { return JsonRecord::Write(instant); }

} // namespace

template <class Owner> auto RemoteConfigReader<Owner>::Current() -> State& { return RunLocal<State>(); }

template <class Owner> std::optional<std::string> RemoteConfigReader<Owner>::Text(Key key) {
    return Current().firebaseRemoteKeys.contains(key) ? Services::RemoteConfig().Value(key) : std::nullopt;
}

template <class Owner> bool RemoteConfigReader<Owner>::GetBoolConfig(Key key, bool defaultValue) {
    return Parsed(Text(key), RemoteValue::AsBool, defaultValue);
}

template <class Owner> int RemoteConfigReader<Owner>::GetIntConfig(Key key, int defaultValue) {
    return Parsed(Text(key), RemoteValue::AsInt, defaultValue);
}

template <class Owner> float RemoteConfigReader<Owner>::GetFloatConfig(Key key, float defaultValue) {
    return Parsed(Text(key), RemoteValue::AsFloat, defaultValue);
}

template <class Owner>
std::string RemoteConfigReader<Owner>::GetStringConfig(Key key, const std::string& defaultValue) {
    return Text(key).value_or(defaultValue);
}

template <class Owner> bool RemoteConfigReader<Owner>::GetPellarkBoolConfig(Key key, bool defaultValue) {
    // The default travels as 1 or 0, and only a stored 1 means true, so a 2 gives false.
    return GetPellarkIntConfig(key, defaultValue ? 1 : 0) == 1;
}

template <class Owner> int RemoteConfigReader<Owner>::GetPellarkIntConfig(Key key, int defaultValue) {
    return Parsed(Lookup(PellarkConfig(), key), RemoteValue::AsInt, defaultValue);
}

template <class Owner> float RemoteConfigReader<Owner>::GetPellarkFloatConfig(Key key, float defaultValue) {
    return Parsed(Lookup(PellarkConfig(), key), RemoteValue::AsFloat, defaultValue);
}

template <class Owner> Task<> RemoteConfigReader<Owner>::FetchData() {
    DebugLog("Fetching data...");
    return Fetch(kCacheAge);
}

template <class Owner> Task<> RemoteConfigReader<Owner>::FetchDataNow() {
    DebugLog("Fetching data Now...");
    return Fetch(std::chrono::seconds(0));
}

template <class Owner> Task<> RemoteConfigReader<Owner>::Fetch(std::chrono::seconds cacheAge) {
    // The callback's copy and the returned one stand for the same task. It completes for failed
    // fetches too, and can do so before the activation started by FetchComplete has finished.
    const Task<> handled;
    Services::RemoteConfig().Fetch(cacheAge).Then([handled](const Task<>& fetchTask) {
        FetchComplete(fetchTask);
        handled.Complete();
    });
    return handled;
}

template <class Owner> void RemoteConfigReader<Owner>::FetchComplete(const Task<>& fetchTask) {
    if (fetchTask.Succeeded()) {
        DebugLog("Fetch completed successfully!");
    } else {
        DebugLog(fetchTask.Status() == TaskStatus::Canceled ? "Fetch canceled." : "Fetch encountered an error.");
        // Marks a failed fetch as done at once, since the status read below may be Never, which
        // returns early.
        Current().isFetchDone = true;
    }

    const FetchInfo info = Services::RemoteConfig().Info();
    switch (info.status) {
    case FetchInfo::Status::Never: return;
    // Leaves isFetchDone to Activate, which sets it once the values are in place.
    case FetchInfo::Status::Success: return Activate(fetchTask, info);
    case FetchInfo::Status::Pending: DebugLog("Latest Fetch call still pending."); break;
    case FetchInfo::Status::Failure:
        if (info.failureReason == FetchInfo::Reason::Throttled)
            DebugLog("Fetch throttled until " + AsText(info.throttledUntil));
        else if (info.failureReason == FetchInfo::Reason::Error)
            DebugLog("Fetch failed for unknown reason");
        break;
    }
    Current().isFetchDone = true;
}

template <class Owner> void RemoteConfigReader<Owner>::Activate(const Task<>& fetchTask, const FetchInfo& info) {
    Services::RemoteConfig().FetchAndActivate().Then([fetched = fetchTask.Succeeded(), info](const Task<>& activation) {
        if (!activation.Succeeded())
            return;
        // After a failed fetch the old key list stays, even though the activation succeeded.
        if (fetched)
            ReloadFirebaseKeys();
        // Set after the keys, so code that sees it true can already look up the new ones.
        Current().isFetchDone = true;
        DebugLog("Remote data loaded and ready (last fetch time " + AsText(info.fetchTime) + ").");
    });
}

template <class Owner> void RemoteConfigReader<Owner>::ReloadFirebaseKeys() {
    const std::vector<std::string> keys = Services::RemoteConfig().Keys();
    // Replaces the whole set, so a key withdrawn from the backend falls back to the callers'
    // defaults.
    Current().firebaseRemoteKeys = std::set(keys.begin(), keys.end());
}

template <class Owner> void RemoteConfigReader<Owner>::RemoteConfigFirebaseInit() {
    // The exchange returns the previous value, so the message is logged on the first call and not
    // repeated.
    if (!std::exchange(Current().isInit, true))
        DebugLog("RemoteConfig configured and ready!");
}

// The member templates are defined in this source file, so each Owner needs an explicit
// instantiation here; without one, its calls would fail to link.
template class RemoteConfigReader<RemoteConfigController>;
template class RemoteConfigReader<VRemoteConfig>;

} // namespace tb
