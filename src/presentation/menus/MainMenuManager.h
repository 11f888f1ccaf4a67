#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Button;

class MainMenuManager final : public Component {
public:
    Ref<Button> m_ContinueButton;
    Ref<Object> m_ApproveNewGameMenu;

    void Continue();
    /// Asks first when there is progress to lose.
    void TryNewGame();
    void NewGame();
    void DisapproveNewGame() { m_ApproveNewGameMenu->SetActive(false); }
    void Settings();
    void Quit();

private:
    void OnCreate() override;
};

} // namespace tb
