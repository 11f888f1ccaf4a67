#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tb {

class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The device failed or is full.
class StorageIOError final : public StorageError {
public:
    using StorageError::StorageError;
};

/// The game is not allowed there.
class StorageAccessError final : public StorageError {
public:
    using StorageError::StorageError;
};

using FileStamp = std::chrono::sys_time<std::chrono::microseconds>;

struct FileEntry {
    std::string name;
    FileStamp stamp;

    bool operator==(const FileEntry&) const = default;
};

/// The few file operations that the stores need. Each throws a `StorageError` when it fails.
class IFileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~IFileSystem() = default;

    /// The plain files of a folder; none when it does not exist.
    virtual std::vector<FileEntry> List(const Path& folder) = 0;
    /// Nothing when the file does not exist.
    virtual std::optional<std::string> Read(const Path& file) = 0;
    /// With its parents.
    virtual void MakeFolder(const Path& folder) = 0;
    virtual void Write(const Path& file, std::string_view text) = 0;
    virtual void SetStamp(const Path& file, FileStamp stamp) = 0;
    /// Returns once the file or folder has reached the device.
    virtual void Sync(const Path& path) = 0;
    virtual void Rename(const Path& from, const Path& to) = 0;
    virtual void Remove(const Path& file) = 0;
};

/// Whatever fails, and whenever the process dies, the file holds all of its old text or all of the new.
void ReplaceFile(IFileSystem& files, const std::filesystem::path& file, std::string_view text,
                 std::optional<FileStamp> stamp = {});

} // namespace tb
