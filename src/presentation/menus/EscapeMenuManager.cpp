/*
 * Opens and closes the pause menu from the cancel input and the menu's buttons. Both go through
 * SetOpenEscapeMenu, which changes the player's pause state, the controller, the time scale and
 * the menu object together. Saving and leaving build on that, with m_Leaving blocking further
 * changes while the exit is pending.
 */
#include "presentation/menus/EscapeMenuManager.h"

#include "management/day/DayCycleManager.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "presentation/menus/MenuSave.h"
#include "presentation/settings/SettingsMenuManager.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/PlayerController.h"
#include "world/pricing/SettingPriceCanvas.h"

namespace tb {

void EscapeMenuManager::OnEnable() {
    PlayerInteraction::Instance()->onCancel.Connect(this, &EscapeMenuManager::Pause);
    PlayerInteraction::Instance()->onDisable.Connect(this, &EscapeMenuManager::RemoveInputListeners);
    m_SubscribedOnCancel = true;
}

void EscapeMenuManager::RemoveInputListeners() {
    const Ref<PlayerInteraction> player = PlayerInteraction::Instance();
    // Both the player's onDisable and this component's own OnDisable lead here. Clearing the flag
    // makes the second call do nothing, even if the player is already gone.
    if (!std::exchange(m_SubscribedOnCancel, false) || !player)
        return;
    player->onCancel.Disconnect(this);
    player->onDisable.Disconnect(this);
}

// Resuming from under the day's report would start the clock and the player again.
bool EscapeMenuManager::IsPlayerBusy() const {
    const Ref<PlayerInteraction> player = PlayerInteraction::Instance();
    return !player || player->InInteraction() || SettingPriceCanvas::Instance()->TakesCancel() ||
           DayCycleManager::Instance()->IsDayFinished();
}

void EscapeMenuManager::LateUpdate() {
    const bool touch = Input::LastDevice() == InputDevice::Touch;
    // IsPlayerBusy is true without a player, so the second Instance() is reached only when there
    // is one.
    m_HudButtons->SetActive(!IsPlayerBusy() && !PlayerInteraction::Instance()->Pause());
    m_TouchOnly->SetActive(touch);
    m_KeyboardOnly->SetActive(!touch);
}

void EscapeMenuManager::Pause() {
    if (IsPlayerBusy())
        return;
    if (m_SettingsMenu && m_SettingsMenu->Enable())
        m_SettingsMenu->SetEnable(false);
    else
        SetOpenEscapeMenu(!m_Paused);
}

void EscapeMenuManager::SetOpenEscapeMenu(bool open) {
    PlayerInteraction& player = *PlayerInteraction::Instance();
    // If another screen has paused the player, m_Paused is still false, so cancel asks to open;
    // that equals the player's pause state and is dropped.
    if (m_Leaving || open == player.Pause())
        return;
    player.SetPause(open);
    PlayerController::Instance()->EnableController(!open, true);
    Time::SetScale(open ? 0 : 1);
    m_Paused = open;
    m_Menu->SetActive(open);
}

void EscapeMenuManager::Settings() { SettingsMenuManager::Instance()->SetEnable(true); }

void EscapeMenuManager::Save() { SaveFromMenu(); }

void EscapeMenuManager::MainMenu() {
    constexpr float kTimeToReadTheNote = 1;
    if (m_Leaving || !SaveFromMenu())
        return;
    m_Leaving = true;
    // Real time, because the open menu has set the game's time scale to 0.
    AfterReal(kTimeToReadTheNote, [this] {
        // Cleared first, or the guard in SetOpenEscapeMenu would return early and leave the time
        // scale at 0 for the next scene.
        m_Leaving = false;
        SetOpenEscapeMenu(false);
        Scenes::Load("Main Menu");
    });
}

void EscapeMenuManager::Quit() { Application::Current().quitRequested = true; }

} // namespace tb
