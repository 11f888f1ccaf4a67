/*
 * Starts or continues a game from the main menu, using saved progress to decide whether Continue
 * is enabled and whether a new game needs approval first.
 */
#include "presentation/menus/MainMenuManager.h"

#include "foundation/save/SaveManager.h"
#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "presentation/settings/SettingsMenuManager.h"

namespace tb {

void MainMenuManager::OnCreate() {
    m_ContinueButton->SetInteractable(SaveManager::Instance()->HasProgression());
    Input::Action("Cancel").onInput.Connect(this, [this](const InputContext& context) {
        // Reacts to the press alone, and closes the settings and the approval prompt together.
        if (!context.Started())
            return;
        SettingsMenuManager::Instance()->SetEnable(false);
        DisapproveNewGame();
    });
}

void MainMenuManager::Continue() { Scenes::Load("Main Scene"); }

void MainMenuManager::TryNewGame() {
    if (SaveManager::Instance()->HasProgression())
        m_ApproveNewGameMenu->SetActive(true);
    else
        NewGame();
}

void MainMenuManager::NewGame() {
    SaveManager& save = *SaveManager::Instance();
    // Copies only the SaveContainers base of the manager, which is what the failure branch assigns
    // back. It must be taken before Clear.
    const SaveContainers before = save;
    save.Clear();
    if (save.Save())
        Scenes::Load("Main Scene");
    else
        static_cast<SaveContainers&>(save) = before; // or a later save would wipe the game that is still there
}

void MainMenuManager::Settings() { SettingsMenuManager::Instance()->SetEnable(true); }

void MainMenuManager::Quit() { Application::Current().quitRequested = true; }

} // namespace tb
