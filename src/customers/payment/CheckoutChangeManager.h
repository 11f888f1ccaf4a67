#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Money;
class MoneyPack;

/// The change that lies on the counter: a stack of notes and a stack of coins.
class CheckoutChangeManager final : public Component {
public:
    static constexpr float m_MoneyJumpPower = 0.1f;
    static constexpr float m_MoneyJumpDuration = 0.5f;

    Ref<Object> m_PaperMoneySpawnPosition;
    float m_GapBetweenPaperMoney = 0;
    Ref<Object> m_CoinSpawnPosition;
    float m_GapBetweenCoin = 0;

    /// False when there is no such piece to add or to take back.
    bool AddOrRemoveMoney(Ref<MoneyPack> moneyPack, bool add);
    void ResetChange();

private:
    using Pieces = std::vector<Ref<Money>>; // bottom first

    struct Stack {
        Pieces& pieces;
        Ref<Object> base;
        float gap;

        Vec3 PlaceOf(std::size_t index) const { return kUp * (float(index + 1) * gap); }
    };

    void OnCreate() override;

    Stack StackFor(float value);
    bool SpawnMoney(const MoneyPack& slot);
    bool DespawnMoney(float value);
    void ReturnToDrawer(Ref<Money> piece);

    Pieces m_SpawnedMoney;
    Pieces m_SpawnedCoin;
    std::vector<Ref<MoneyPack>> m_MoneyPacks;
};

} // namespace tb
