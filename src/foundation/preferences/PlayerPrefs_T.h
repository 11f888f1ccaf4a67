#pragma once

#include "foundation/preferences/VPlayerPrefs.h"
#include "foundation/time/DateTime.h"
#include "platform/core/Parse.h"

#include <nlohmann/json_fwd.hpp>

/// Typed values in the preference store. A setter's last argument says whether the store is saved at once; if not, it
/// is saved with the next save, or when the game closes.
namespace tb::PlayerPrefs_T {

inline constexpr const char* DEFAULT_STRING = "";
inline constexpr DateTime DEFAULT_DATE_TIME;

using VPlayerPrefs::GetFloat, VPlayerPrefs::GetInt, VPlayerPrefs::GetString, VPlayerPrefs::HasKey, VPlayerPrefs::Save;

void SetInt(const std::string& key, int value, bool saveImmediately);
void SetFloat(const std::string& key, float value, bool saveImmediately);
void SetString(const std::string& key, const std::string& value, bool saveImmediately);
void SetBool(const std::string& key, bool value, bool saveImmediately);
void SetDouble(const std::string& key, double value, bool saveImmediately);
void SetDateTime(const std::string& key, DateTime value, bool saveImmediately);

/// Only a stored 1 is true.
bool GetBool(const std::string& key, bool fallback = false);
double GetDouble(const std::string& key, double fallback = 0);
/// Throws when the stored text is no date.
DateTime GetDateTime(const std::string& key, DateTime fallback = DEFAULT_DATE_TIME);

/// Both save the store.
void DeleteKey(const std::string& key);
void DeleteAll();

/// An enumeration with a function `MembersOf(E)` beside it that lists its (value, name) pairs.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { MembersOf(value); };

template <NamedEnum E> void SetEnumValue(const std::string& key, E value, bool saveImmediately) {
    for (const auto& [member, name] : MembersOf(value)) {
        if (member == value)
            return SetString(key, std::string(name), saveImmediately);
    }
    SetString(key, std::to_string(std::underlying_type_t<E>(value)), saveImmediately);
}

/// Throws when the stored text is neither a member's name nor a number.
template <NamedEnum E> E GetEnumValue(const std::string& key, E fallback) {
    const std::string text = GetString(key);
    if (text.empty())
        return fallback;
    for (const auto& [member, name] : MembersOf(fallback)) {
        if (name == text)
            return member;
    }
    return E(ParseOrThrow<std::underlying_type_t<E>>(text));
}

// For classes with `to_json` and `from_json`. The caller includes the JSON library.
template <class T, class Json = nlohmann::json>
void SetObjectValue(const std::string& key, const T* value, bool saveImmediately) {
    SetString(key, value ? Json(*value).dump() : DEFAULT_STRING, saveImmediately);
}

/// Throws when the stored text does not fit the class.
template <class T, class Json = nlohmann::json> std::optional<T> GetObjectValue(const std::string& key) {
    const std::string text = GetString(key);
    if (text.empty())
        return std::nullopt;
    return Json::parse(text).template get<T>();
}

} // namespace tb::PlayerPrefs_T
