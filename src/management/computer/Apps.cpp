/*
 * Switches an app's tabs together with the look of their buttons, and pays the bank app's reward
 * for a watched video.
 */
#include "management/computer/Apps.h"

#include "foundation/startup/GameController.h"
#include "management/money/MoneyManager.h"
#include "services/ads/AdmobAds.h"

namespace tb {

void Highlight(const std::vector<ChoiceLook>& choices, const std::string& name) {
    for (const ChoiceLook& choice : choices) {
        // A name that matches no choice leaves them all with their default look.
        choice.imgChoose->SetActive(choice.name == name);
        choice.imgDefault->SetActive(choice.name != name);
    }
}

void TabbedApp::Choose(const std::string& tabName) {
    Highlight(m_TabButtons, tabName);
    m_Tabs->OpenTab(tabName);
}

void BankApp::OnclickReward() {
    const auto pay = [money = MoneyManager::Instance()] {
        // Tested when the reward is due, which may be long after the click.
        if (money)
            money->MoneyTransition(kReward, MoneyManager::TransitionType::UPGRADE_COSTS);
    };
    GameController::Instance()->admobAds->ShowVideoReward(pay, [] {}, [] {}, "");
}

} // namespace tb
