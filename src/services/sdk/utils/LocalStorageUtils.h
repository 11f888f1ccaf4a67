#pragma once

#include "foundation/time/DateTime.h"
#include "services/sdk/threads/SharedEvent.h"

#include <any>
#include <string>

/// Typed preferences with a change notice for each key. A key's listeners hear a value before the store holds it.
namespace tb::VeltroSDK::LocalStorageUtils {

SharedEvent<>& OnSaveDatabase();
void OnValueChanged(const std::string& key, const std::any& value);
void RegisterOnAnyValueChanged(const std::string& key, std::function<void(const std::any&)> listener);

/// For the rest of the run. A value of another type, or a deleted key, arrives as `T`'s default.
template <class T> void RegisterOnValueChanged(const std::string& key, std::function<void(T)> listener) {
    RegisterOnAnyValueChanged(key, [listener](const std::any& value) {
        const T* typed = std::any_cast<T>(&value);
        listener(typed ? *typed : T());
    });
}

/// Announces `value` and stores `stored`.
void SetAsInt(const std::string& key, const std::any& value, int stored);

inline void SetInt(const std::string& key, int value) { SetAsInt(key, value, value); }
inline void SetBool(const std::string& key, bool value) { SetAsInt(key, value, value ? 1 : 0); }
template <class E> void SetEnum(const std::string& key, E value) { SetAsInt(key, value, int(value)); }
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void SetDateTime(const std::string& key, DateTime value);

int GetInt(const std::string& key, int fallback = 0);
inline bool GetBool(const std::string& key, bool fallback = false) { return GetInt(key, fallback ? 1 : 0) == 1; }
template <class E> E GetEnum(const std::string& key, E fallback) { return E(GetInt(key, int(fallback))); }
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
/// Its kind is not stored.
DateTime GetDateTime(const std::string& key, DateTime fallback);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void Save();

} // namespace tb::VeltroSDK::LocalStorageUtils
