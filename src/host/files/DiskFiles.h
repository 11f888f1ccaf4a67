/*
 * Declares storage that keeps nothing in memory between calls and reports failures as exceptions.
 */
#pragma once

#include "platform/storage/FileSystem.h"

namespace tb {

/// The real file system.
class DiskFiles : public IFileSystem {
public:
    std::vector<FileEntry> List(const Path& folder) override;
    // Nothing means that the file is missing; an empty string means that it is there but empty.
    std::optional<std::string> Read(const Path& file) override;
    void MakeFolder(const Path& folder) override;
    void Write(const Path& file, std::string_view text) override;
    void SetStamp(const Path& file, FileStamp stamp) override;
    void Sync(const Path& path) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;
};

} // namespace tb
