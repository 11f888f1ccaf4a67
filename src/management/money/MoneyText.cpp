/*
 * Redraws the balance whenever a money transition is announced, coloured by its sign, with a punch
 * of the scale. A transition other than 0 also spawns a pooled indicator that shows the amount.
 */
#include "management/money/MoneyText.h"

#include "foundation/helpers/Extensions.h"
#include "management/money/MoneyManager.h"
#include "platform/scene/Pool.h"
#include "platform/ui/Text.h"
#include "presentation/hud/InGameTextIndicator.h"

namespace tb {

void MoneyText::OnCreate() { m_MoneyText = Get<Text>(); }

void MoneyText::Start() {
    MoneyManager::Instance()->onMoneyTransition.Connect(this, [this](float amount, auto) { UpdateText(amount); });
    // An amount of 0 draws the starting balance without an indicator.
    UpdateText(0);
}

void MoneyText::UpdateText(float amount) {
    const float balance = MoneyManager::Instance()->Money();
    m_MoneyText->SetColor(balance >= 0 ? m_PositiveBalanceColor : m_NegativeBalanceColor);
    m_MoneyText->SetText(Extensions::ToMoneyText(balance, m_MoneyText->FontSize()));
    // A change may arrive while the last punch is still running. Stopping it and restoring the
    // scale to 1 keeps quick changes from adding up to a wrong size.
    Owner().KillTweens();
    Owner().SetLocalScale(1);
    Owner().TweenPunchScale({0.1f, 0.1f, 0}, 0.4f, 1);
    if (amount == 0)
        return;

    const auto indicator = Pool::Spawn<InGameTextIndicator>(m_MoneyIndicator, m_IndicatorPosition);
    const std::string money = Extensions::ToMoneyText(amount, indicator->Text()->FontSize());
    indicator->Setup(amount > 0 ? "+" + money : money, amount > 0);
}

} // namespace tb
