#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/storage/FileSystem.h"

#include <variant>

namespace tb {

/// Integers, floats and texts by key. A key that holds another kind reads as missing.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = OrderedMap<std::string, Value>;

    /// Reads the file. A damaged one is set aside as "<name>.damaged".
    PreferenceStore(IFileSystem& files, std::filesystem::path file);

    /// Nothing when the text is not a preference file.
    static std::optional<Values> Parse(std::string_view text);

    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, std::string fallback = {}) const { return Get(key, fallback); }
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(const std::string& key) const { return m_Values.Contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the file if anything changed. A failure is logged, and the next call tries again.
    bool Save();

private:
    template <class T> T Get(const std::string& key, const T& fallback) const {
        const T* value = std::get_if<T>(m_Values.Find(key));
        return value ? *value : fallback;
    }
    void Set(const std::string& key, Value value);
    void Load();

    IFileSystem& m_Files;
    std::filesystem::path m_File;
    Values m_Values;
    bool m_Changed = false;
};

} // namespace tb
