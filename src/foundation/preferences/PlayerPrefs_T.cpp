/*
 * Keeps bools, doubles and dates in a store that holds ints, floats and strings: a bool becomes 1
 * or 0, the other two become text. Each typed setter ends in one of the three basic setters, which
 * write the value first and then save if asked, so the save includes it.
 */
#include "foundation/preferences/PlayerPrefs_T.h"

#include "platform/culture/Culture.h"

namespace tb::PlayerPrefs_T {
namespace {

void SaveIf(bool asked) {
    if (asked)
        Save();
}

} // namespace

void SetInt(const std::string& key, int value, bool saveImmediately) {
    VPlayerPrefs::SetInt(key, value);
    SaveIf(saveImmediately);
}

void SetFloat(const std::string& key, float value, bool saveImmediately) {
    VPlayerPrefs::SetFloat(key, value);
    SaveIf(saveImmediately);
}

void SetString(const std::string& key, const std::string& value, bool saveImmediately) {
    VPlayerPrefs::SetString(key, value);
    SaveIf(saveImmediately);
}

void SetBool(const std::string& key, bool value, bool saveImmediately) { SetInt(key, value, saveImmediately); }

void SetDouble(const std::string& key, double value, bool saveImmediately) {
    SetString(key, Culture::Current().ExactText(value), saveImmediately);
}

void SetDateTime(const std::string& key, DateTime value, bool saveImmediately) {
    SetString(key, std::to_string(value.ToBinary()), saveImmediately);
}

// The fallback travels as 1 or 0, so the comparison turns it back into itself.
bool GetBool(const std::string& key, bool fallback) { return GetInt(key, fallback) == 1; }

// Text that does not parse gives the fallback, where a date would throw.
double GetDouble(const std::string& key, double fallback) {
    return Culture::Current().ParseDouble(GetString(key)).value_or(fallback);
}

DateTime GetDateTime(const std::string& key, DateTime fallback) {
    const std::string text = GetString(key);
    return text.empty() ? fallback : DateTime::FromBinaryText(text);
}

void DeleteKey(const std::string& key) {
    VPlayerPrefs::DeleteKey(key);
    Save();
}

void DeleteAll() {
    VPlayerPrefs::DeleteAll();
    Save();
}

} // namespace tb::PlayerPrefs_T
