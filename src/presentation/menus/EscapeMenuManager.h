#pragma once

#include "platform/scene/Component.h"

namespace tb {

class SettingsMenuManager;

/// The pause menu of the store.
class EscapeMenuManager final : public Component {
public:
    Ref<Object> setting; // the touch settings panel
    Ref<Object> m_Menu;
    Ref<SettingsMenuManager> m_SettingsMenu;
    Ref<Object> m_HudButtons;   // shown while the game can be paused
    Ref<Object> m_TouchOnly;    // among them
    Ref<Object> m_KeyboardOnly; // likewise

    /// Does nothing while a modal screen has paused the game.
    void SetOpenEscapeMenu(bool open);
    /// What the cancel input and the pause button do.
    void Pause();

    void Continue() { SetOpenEscapeMenu(false); }
    void Settings();
    void Save();
    void MainMenu();
    void Quit();

private:
    void OnEnable() override;
    void OnDisable() override { RemoveInputListeners(); }
    void LateUpdate() override;
    void RemoveInputListeners();
    bool IsPlayerBusy() const;

    bool m_Paused = false;
    bool m_SubscribedOnCancel = false;
    bool m_Leaving = false;
};

} // namespace tb
