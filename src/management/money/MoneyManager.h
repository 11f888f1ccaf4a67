#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

/// The player's balance. Every change goes through `MoneyTransition`, with its reason.
class MoneyManager final : public SceneSingleton<MoneyManager> {
public:
    enum class TransitionType {
        NONE,
        CHECKOUT_INCOME,
        SUPPLY_COSTS,
        UPGRADE_COSTS,
        RENT,
        BILLS,
        LOAN_INCOME,
        LOAN_PAYMENT,
        STAFF,
        FURNITURE_SALE,
    };

    Signal<float, TransitionType> onMoneyTransition;
    Signal<> onDisabled;

    float Money() const;
    void SetMoney(float money);
    /// The balance when the current day started.
    float YesterdayMoney() const;
    void SetYesterdayMoney(float money);

    bool HasMoney(float amount) const { return amount <= Money(); }
    /// Applies any amount but 0, also into debt: a purchase asks `HasMoney` first.
    void MoneyTransition(float amount, TransitionType type);
    /// Announces a change without touching the balance.
    void RecordMoneyTransitionAs(float amount, TransitionType type) { onMoneyTransition.Raise(amount, type); }

private:
    void OnDisable() override { onDisabled.Raise(); }
};

} // namespace tb
