#pragma once

#include "foundation/save/SaveContainers.h"
#include "platform/scene/SceneSingleton.h"

#include <optional>

namespace tb {

class CanvasGroup;
class LocalizedText;

/// Owns all persistent state. It reads the newest save when it is created, before any other component of its scene.
class SaveManager final : public SceneSingleton<SaveManager>, public SaveContainers {
public:
    int m_MaxBackupCount = 10;
    Ref<CanvasGroup> m_SaveErrorUI;
    Ref<LocalizedText> m_ErrorMessage;
    float m_ErrorInterval = 2.5f; // seconds of real time

    /// Writes all seven containers as one new file. False when that failed; the player has then been told.
    bool Save();
    /// Reads the newest save that can be read.
    void Load();
    bool HasProgression() const { return m_HasProgression; }
    /// Gives new containers with new-game values, all but the settings. The old ones stay valid for whoever holds them.
    void Clear();
    void ShowSaveErrorMessage(const std::string& errorKey);
    /// Keeps the newest `m_MaxBackupCount` readable saves.
    void DeleteOldestSaveWhenMaxed();

private:
    void OnCreate() override { Load(); }

    std::string m_CurrentSaveFilePath;
    bool m_HasProgression = false;
    std::optional<double> m_LastErrorTime;
};

} // namespace tb
