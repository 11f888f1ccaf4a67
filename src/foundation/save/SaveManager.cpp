/*
 * Fills the inherited containers from the newest readable save and writes them out as a new file
 * named after the current time. A failed write is logged and shown to the player, while a failed
 * listing or pruning is only logged. `Save` prunes older files only after the new one is written,
 * so a failed write costs no backup.
 */
#include "foundation/save/SaveManager.h"

#include "foundation/helpers/Extensions.h"
#include "foundation/save/SaveFormat.h"
#include "foundation/time/DateTime.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizedText.h"
#include "platform/storage/StorageSystem.h"
#include "platform/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

namespace tb {
namespace {

SaveFileStore& Store() { return StorageSystem::Instance().Saves(); }

std::vector<FileEntry> StoredSaves() {
    try {
        return Store().NewestFirst();
    } catch (const StorageError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

std::string NewSaveName() {
    const DateTime now = DateTime::Now();
    // The day comes first, so names do not sort by age; `Load` relies on the store's order
    // instead.
    return fmt::format("{:02}-{:02}-{:04}-{:02}-{:02}-{:02}{}", now.Day(), now.Month(), now.Year(), now.Hour(),
                       now.Minute(), now.Second(), SaveFileStore::kExtension);
}

} // namespace

void SaveManager::Load() {
    for (const FileEntry& file : StoredSaves()) {
        const std::optional<nlohmann::ordered_json> save = Store().Read(file.name);
        if (!save) {
            Log::Warning("Skipping the unreadable save {}", file.name);
            continue;
        }
        SaveFormat::Read(*save, *this);
        m_CurrentSaveFilePath = file.name;
        // A save without this member still loads, but does not count as progress.
        m_HasProgression = save->contains("Progression");
        return;
    }
}

bool SaveManager::Save() {
    const std::string name = NewSaveName();
    // Must come before the write, which takes the containers as const and so cannot refresh the
    // list forms itself.
    Progression->OnSaveData();
    try {
        Store().Write(name, SaveFormat::Write(*this));
    } catch (const StorageError& error) {
        Log::Error("The game was not saved. {}", error.what());
        const bool denied = dynamic_cast<const StorageAccessError*>(&error);
        ShowSaveErrorMessage(denied ? "_systemSecurityExceptionForSaveFile" : "_systemIOExceptionForSaveFile");
        return false;
    }
    m_CurrentSaveFilePath = name;
    m_HasProgression = true;
    DeleteOldestSaveWhenMaxed();
    return true;
}

void SaveManager::DeleteOldestSaveWhenMaxed() {
    try {
        // A limit of 0 or less is raised to 1, so one save is still kept.
        Store().Prune(std::max(m_MaxBackupCount, 1));
    } catch (const StorageError& error) {
        Log::Warning("Old saves were not removed. {}", error.what());
    }
}

void SaveManager::Clear() {
    // The settings are the player's, not the store's: they stay, as the very object the settings menu writes to.
    const std::shared_ptr<SettingsContainer> settings = Settings;
    // The cast limits the assignment to the container pointers; the manager's own fields keep
    // their values.
    static_cast<SaveContainers&>(*this) = {};
    Settings = settings;
}

void SaveManager::ShowSaveErrorMessage(const std::string& errorKey) {
    // With an interval of 2.5, an error shown at 10 silences others up to and including 12.5.
    // Silenced errors do not extend the wait.
    if (m_LastErrorTime && Time::RealNow() - *m_LastErrorTime <= m_ErrorInterval)
        return;
    m_LastErrorTime = Time::RealNow();
    m_ErrorMessage->SetEntry({m_ErrorMessage->Entry().TableCollection, errorKey});
    const auto hide = [panel = m_SaveErrorUI] { panel->Owner().SetActive(false); };
    Extensions::OpenAnimation(m_SaveErrorUI, 0.3f, 0.5f, 2, hide, true);
}

} // namespace tb
