/*
 * Passes typed reads, writes and deletions on to the preference store of the storage system. The
 * store is looked up on every call and no reference is kept here, so these functions hold no state
 * of their own.
 */
#pragma once

#include "platform/storage/StorageSystem.h"

/// The preference store as it is: nothing here saves but `Save`.
namespace tb::VPlayerPrefs {

inline PreferenceStore& Store() { return StorageSystem::Instance().Preferences(); }

// The fallback is handed to the store, so the getters need no `HasKey` check first.
inline int GetInt(const std::string& key, int fallback = 0) { return Store().GetInt(key, fallback); }
inline float GetFloat(const std::string& key, float fallback = 0) { return Store().GetFloat(key, fallback); }
inline std::string GetString(const std::string& key, const std::string& fallback = {}) {
    return Store().GetString(key, fallback);
}
inline void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
inline void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
inline void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
inline bool HasKey(const std::string& key) { return Store().HasKey(key); }
inline void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
inline void DeleteAll() { Store().DeleteAll(); }
inline void Save() { Store().Save(); }

} // namespace tb::VPlayerPrefs
