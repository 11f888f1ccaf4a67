#pragma once

#include "platform/storage/FileSystem.h"

#include <nlohmann/json_fwd.hpp>

namespace tb {

/// A folder of named saves, each one JSON object whose members are its keys.
class SaveFileStore {
public:
    static constexpr const char* kExtension = ".json";

    SaveFileStore(IFileSystem& files, std::filesystem::path folder) : m_Files(files), m_Folder(std::move(folder)) {}

    /// By time stamp. Throws a `StorageError`.
    std::vector<FileEntry> NewestFirst() const;
    /// Nothing when the save is missing, cannot be read or is not whole.
    std::optional<nlohmann::ordered_json> Read(const std::string& name) const;
    /// All keys at once, stamped later than every other save whatever the clock says. Throws a `StorageError`.
    void Write(const std::string& name, const nlohmann::ordered_json& keys);
    /// Removes all but the newest readable saves; unreadable ones are left for their owner to look at.
    /// Throws a `StorageError`.
    void Prune(int keep);

private:
    bool IsReadable(const FileEntry& save);

    IFileSystem& m_Files;
    std::filesystem::path m_Folder;
    std::vector<FileEntry> m_Verified; // so that pruning does not parse every save after each new one
};

} // namespace tb
