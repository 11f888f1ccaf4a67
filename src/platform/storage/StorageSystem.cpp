#include "platform/storage/StorageSystem.h"

#include "platform/core/Application.h"

namespace tb {

StorageSystem::StorageSystem(std::shared_ptr<IFileSystem> files)
    : m_Files(std::move(files)), m_Preferences(*m_Files, Application::Current().dataFolder / "preferences.json"),
      m_Saves(*m_Files, Application::Current().dataFolder / "saves") {
    // A game in the background may be ended without being told.
    Application::Current().onForegroundChanged.Connect(this, [this](bool foreground) {
        if (!foreground)
            m_Preferences.Save();
    });
}

} // namespace tb
