/*
 * Stores each save as a JSON file in one folder and orders the saves by their stamps. `Write`
 * gives a new save the latest stamp and remembers it as verified, and `Prune` removes older saves
 * while reading only those not yet verified.
 */
#include "platform/storage/SaveFileStore.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/JsonText.h"

#include <nlohmann/json.hpp>

namespace tb {

using namespace std::chrono_literals;

std::vector<FileEntry> SaveFileStore::NewestFirst() const {
    std::vector<FileEntry> saves = m_Files.List(m_Folder);
    std::erase_if(saves, [](const FileEntry& file) { return !file.name.ends_with(kExtension); });
    // The name decides between equal stamps, so the order does not depend on how the folder is
    // listed.
    std::ranges::sort(saves, std::greater(), [](const FileEntry& save) { return std::tie(save.stamp, save.name); });
    return saves;
}

std::optional<nlohmann::ordered_json> SaveFileStore::Read(const std::string& name) const {
    try {
        // A missing file becomes an empty text, which does not parse, so it reads as nothing, just
        // like a damaged one.
        return JsonText::ParseObject(m_Files.Read(m_Folder / name).value_or(""));
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

void SaveFileStore::Write(const std::string& name, const nlohmann::ordered_json& keys) {
    FileStamp stamp = std::chrono::floor<FileStamp::duration>(Time::WallClock());
    // Keeps the new save first even when the clock was set back: with the newest save at
    // 12:00:00.000 and the clock at 11:00, the stamp is 12:00:00.001.
    if (const std::vector<FileEntry> saves = NewestFirst(); !saves.empty())
        stamp = std::max<FileStamp>(stamp, saves.front().stamp + 1ms);
    ReplaceFile(m_Files, m_Folder / name, JsonText::Print(keys), stamp);
    m_Verified.push_back({name, stamp});
}

bool SaveFileStore::IsReadable(const FileEntry& save) {
    // Name and stamp must both match, so a file whose stamp has changed since is read again.
    return std::ranges::find(m_Verified, save) != m_Verified.end() || Read(save.name);
}

void SaveFileStore::Prune(int keep) {
    std::vector<FileEntry> kept;
    for (const FileEntry& save : NewestFirst()) {
        // An unreadable save is neither counted nor removed. With `keep` at 2 and the newest of
        // four damaged, the second and third are kept, the fourth is removed and the damaged one
        // stays.
        if (!IsReadable(save))
            continue;
        if (std::ssize(kept) < keep)
            kept.push_back(save);
        else
            m_Files.Remove(m_Folder / save.name);
    }
    // Forgets the removed saves, so the list does not grow with each write.
    m_Verified = std::move(kept);
}

} // namespace tb
