/*
 * Holds two separate parts: a test that clears the save when the balance is in debt, and a menu
 * that fades in and leaves for another scene.
 */
#include "management/report/Bankruptcy.h"

#include "foundation/save/SaveManager.h"
#include "management/money/MoneyManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"

namespace tb {

bool BankruptcyManager::CheckForBankruptcy() {
    // Rounding comes first so that float residue does not end a game: -0.004 counts as 0, while
    // -0.01 is bankrupt.
    if (RoundToCents(MoneyManager::Instance()->Money()) >= 0)
        return false;
    SaveManager::Instance()->Clear();
    return true;
}

void BankruptcyCanvas::SetOpenBankruptcyMenu(bool open) {
    m_Open = open;
    m_BankruptcyMenu->Owner().SetActive(open);
    if (!open)
        return;
    m_BankruptcyMenu->SetAlpha(0);
    m_BankruptcyMenu->TweenAlpha(1, 0.5f).OnRealTime();
}

void BankruptcyCanvas::LeaveFor(std::string_view scene) {
    // Ignores the buttons unless the menu is open, which also stops a second press after the first
    // has closed it.
    if (!m_Open)
        return;
    Time::SetScale(1);
    Scenes::Load(scene);
    SetOpenBankruptcyMenu(false);
}

} // namespace tb
