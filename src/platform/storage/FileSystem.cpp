/*
 * Replaces a file by writing a draft beside it, and renames the draft over it only after its text
 * was synced and read back equal.
 */
#include "platform/storage/FileSystem.h"

#include "platform/core/Log.h"

namespace tb {
namespace {

// One name for all, so that killed runs leave no heap of them.
constexpr const char* kDraftName = "unfinished.tmp";

// Logs its own failure instead of throwing, so that the caller can rethrow the first error.
void Discard(IFileSystem& files, const std::filesystem::path& draft) {
    try {
        files.Remove(draft);
    } catch (const StorageError& error) {
        Log::Info("{}", error.what());
    }
}

} // namespace

void ReplaceFile(IFileSystem& files, const std::filesystem::path& file, std::string_view text,
                 std::optional<FileStamp> stamp) {
    const std::filesystem::path folder = file.parent_path();
    const std::filesystem::path draft = folder / kDraftName;
    files.MakeFolder(folder);
    try {
        files.Write(draft, text);
        if (stamp)
            files.SetStamp(draft, *stamp);
        // Comes before the rename, or a crash could leave the final name on text that never
        // reached the device.
        files.Sync(draft);
        if (files.Read(draft) != text)
            throw StorageIOError(draft.string() + " does not read back as it was written");
        files.Rename(draft, file);
    } catch (const StorageError&) {
        Discard(files, draft);
        throw;
    }
    // Makes the rename itself last. A failure here still throws, although the file already has its
    // new text.
    files.Sync(folder);
}

} // namespace tb
