#pragma once

#include "platform/scene/System.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveFileStore.h"

#include <memory>

namespace tb {

/// The player's files: "preferences.json" and "saves/" in the data folder.
class StorageSystem final : public SystemOf<StorageSystem> {
public:
    explicit StorageSystem(std::shared_ptr<IFileSystem> files);

    IFileSystem& Files() { return *m_Files; }
    PreferenceStore& Preferences() { return m_Preferences; }
    SaveFileStore& Saves() { return m_Saves; }

private:
    std::shared_ptr<IFileSystem> m_Files;
    PreferenceStore m_Preferences;
    SaveFileStore m_Saves;
};

} // namespace tb
