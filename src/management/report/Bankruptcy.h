#pragma once

#include "platform/scene/Component.h"

namespace tb {

class CanvasGroup;

class BankruptcyManager final : public Component {
public:
    /// A store that is a cent or more in debt is bankrupt, and its save is replaced by a new game.
    bool CheckForBankruptcy();
};

/// A bankruptcy menu of its own. The report does not open it: it shows bankruptcy itself.
class BankruptcyCanvas final : public Component {
public:
    Ref<CanvasGroup> m_BankruptcyMenu;

    void SetOpenBankruptcyMenu(bool open);
    void StartNewGame() { LeaveFor("Main Scene"); }
    void QuitToMenu() { LeaveFor("Main Menu"); }

private:
    void LeaveFor(std::string_view scene);

    bool m_Open = false;
};

} // namespace tb
