/*
 * Puts typed values into the preference store, telling the key's listeners first. The store is
 * given only ints, floats and strings, so bools and enums travel as ints and dates as text, while
 * listeners receive the original type in a `std::any`. Each key has its own event, made when its
 * first listener registers; one further event is raised on saving.
 */
#include "services/sdk/utils/LocalStorageUtils.h"

#include "platform/core/Parse.h"
#include "platform/core/RunLocal.h"
#include "platform/storage/StorageSystem.h"

namespace tb::VeltroSDK::LocalStorageUtils {
namespace {

struct Listeners {
    SharedEvent<> onSave;
    std::map<std::string, SharedEvent<const std::any&>> OnValueChangedMap;
};

PreferenceStore& Store() { return StorageSystem::Instance().Preferences(); }

} // namespace

SharedEvent<>& OnSaveDatabase() { return RunLocal<Listeners>().onSave; }

void OnValueChanged(const std::string& key, const std::any& value) {
    const auto& listeners = RunLocal<Listeners>().OnValueChangedMap;
    // Looking up with `find` adds no entry for a key without listeners. Map entries stay in place,
    // so a listener may register for another key while this one is being raised.
    if (const auto found = listeners.find(key); found != listeners.end())
        found->second.Raise(value);
}

void RegisterOnAnyValueChanged(const std::string& key, std::function<void(const std::any&)> listener) {
    RunLocal<Listeners>().OnValueChangedMap[key].Subscribe(std::move(listener));
}

void SetAsInt(const std::string& key, const std::any& value, int stored) {
    // The announced type is the caller's: `SetBool` announces a bool and stores 1 or 0. If a
    // listener throws, the store keeps its old value; the other setters share this order.
    OnValueChanged(key, value);
    Store().SetInt(key, stored);
}

void SetFloat(const std::string& key, float value) {
    OnValueChanged(key, value);
    Store().SetFloat(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    OnValueChanged(key, value);
    Store().SetString(key, value);
}

void SetDateTime(const std::string& key, DateTime value) {
    OnValueChanged(key, value);
    // The count is 64 bits wide and `SetInt` takes an int, so it goes in as decimal text.
    Store().SetString(key, std::to_string(value.SinceYear1().count()));
}

int GetInt(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return Store().GetFloat(key, fallback); }
std::string GetString(const std::string& key, const std::string& fallback) { return Store().GetString(key, fallback); }

DateTime GetDateTime(const std::string& key, DateTime fallback) {
    // A missing key gives "Get Failed", which is no number and so becomes -1, and the range check
    // below turns that into the fallback. Zero is valid: the first instant of year 1.
    const DateTime::Ticks ticks(Parse<std::int64_t>(GetString(key, "Get Failed")).value_or(-1));
    // An exclusive limit, the midnight after 31 December 9999, so that the whole of the last day
    // still counts.
    const DateTime::Ticks pastTheLast = DateTime(9999, 12, 31).SinceYear1() + std::chrono::days(1);
    return ticks.count() >= 0 && ticks < pastTheLast ? DateTime(ticks) : fallback;
}

bool HasKey(const std::string& key) { return Store().HasKey(key); }

void DeleteKey(const std::string& key) {
    // The empty value reaches a typed listener as its type's default.
    OnValueChanged(key, {});
    Store().DeleteKey(key);
}

void Save() {
    // Listeners come first, so values they set now are in the store before it saves.
    OnSaveDatabase().Raise();
    Store().Save();
}

} // namespace tb::VeltroSDK::LocalStorageUtils
