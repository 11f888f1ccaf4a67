#pragma once

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/reflection/JsonRecord.h"
#include "platform/services/IOnlineServices.h"

#include <set>

namespace tb {

/// Typed reads of the remote configuration, and its fetch. A read gives the caller's default until a fetch has been
/// activated in this run, for an unknown key, and for a value that does not parse. Each `Owner` has its own state.
template <class Owner> class RemoteConfigReader {
public:
    using Key = const std::string&;

    static bool GetBoolConfig(Key key, bool defaultValue);
    static int GetIntConfig(Key key, int defaultValue);
    static float GetFloatConfig(Key key, float defaultValue);
    static std::string GetStringConfig(Key key, const std::string& defaultValue);
    template <class T> static std::optional<T> GetJsonConfig(Key key) { return Record<T>(key, Text(key)); }

    /// Accepts values up to 6 hours old. The task may end before they are activated.
    static Task<> FetchData();
    static Task<> FetchDataNow();
    static void ReloadFirebaseKeys();
    static void RemoteConfigFirebaseInit();
    static bool InitSuccess() { return Current().isInit; }
    static void DebugLog(std::string_view text) { Log::Info("{}", text); }

    /// The values of a backend's configuration catalogue, and the same reads over them. Nothing fills it.
    static IRemoteConfig::Values& PellarkConfig() { return Current().backendValues; }
    /// True only for the integer 1.
    static bool GetPellarkBoolConfig(Key key, bool defaultValue);
    static int GetPellarkIntConfig(Key key, int defaultValue);
    static float GetPellarkFloatConfig(Key key, float defaultValue);
    static std::string GetPellarkStringConfig(Key key, const std::string& defaultValue) {
        return PellarkConfig().ValueOr(key, defaultValue);
    }
    template <class T> static std::optional<T> GetPellarkJsonConfig(Key key) {
        return Record<T>(key, PellarkConfig().ValueOr(key, {}));
    }
    static void OnLoadConfig(const IRemoteConfig::Values&) {}

protected:
    struct State {
        std::set<std::string> firebaseRemoteKeys;
        IRemoteConfig::Values backendValues;
        bool isInit = false;
        bool isFetchDone = false;
    };

    static State& Current();

    template <class T> static std::optional<T> Record(Key key, const std::optional<std::string>& text) {
        if (!text || text->empty())
            return {};
        try {
            return JsonRecord::FromText<T>(*text);
        } catch (const std::exception& error) {
            Log::Error("GetJsonConfig {} , key {}, exception: {}", TypeName(typeid(T)), key, error.what());
            return {};
        }
    }

private:
    static std::optional<std::string> Text(Key key);
    static Task<> Fetch(std::chrono::seconds cacheAge);
    static void FetchComplete(const Task<>& fetchTask);
    static void Activate(const Task<>& fetchTask, const FetchInfo& info);
};

/// A second reader that the framework carries and the game does not use.
class VRemoteConfig : public RemoteConfigReader<VRemoteConfig> {};

} // namespace tb
