/*
 * Shows the change being collected as two stacks, coins and paper money, whose pieces jump from
 * their drawer slot and back. AddOrRemoveMoney answers whether a piece moved, and the counter
 * changes its sum only then. The order within a stack is the order on show, so each piece's index
 * gives its place.
 */
#include "customers/payment/CheckoutChangeManager.h"

#include "customers/payment/MoneyGenerator.h"
#include "customers/payment/MoneyPack.h"
#include "management/money/Money.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Pool.h"
#include "presentation/audio/SFXManager.h"

#include <ranges>

namespace tb {
namespace {

constexpr float kSettlingTime = 0.3f; // seconds for a stack to close a gap

// A 0.50 counts as a coin, a 1 as paper.
bool IsCoin(float value) { return value < 1; }

} // namespace

void CheckoutChangeManager::OnCreate() { m_MoneyPacks = Owner().GetAllInChildren<MoneyPack>(Inactive::Include); }

bool CheckoutChangeManager::AddOrRemoveMoney(Ref<MoneyPack> moneyPack, bool add) {
    const float value = moneyPack->Value();
    if (!(add ? SpawnMoney(*moneyPack) : DespawnMoney(value)))
        return false;
    if (IsCoin(value))
        SFXManager::Instance()->PlayCoinSFX();
    else
        SFXManager::Instance()->PlayMoneyPaperSFX();
    return true;
}

// The returned Stack refers to the member list, so adding or erasing through it changes the real
// stack.
CheckoutChangeManager::Stack CheckoutChangeManager::StackFor(float value) {
    return IsCoin(value) ? Stack{m_SpawnedCoin, m_CoinSpawnPosition, m_GapBetweenCoin}
                         : Stack{m_SpawnedMoney, m_PaperMoneySpawnPosition, m_GapBetweenPaperMoney};
}

bool CheckoutChangeManager::SpawnMoney(const MoneyPack& slot) {
    const Stack stack = StackFor(slot.Value());
    const Ref<Money> piece = MoneyGenerator::Instance()->SpawnMoney(slot.Value(), stack.base);
    if (!piece)
        return false;
    piece->Owner().SetPosition(slot.Owner().Position());
    // The size before push_back is the new piece's index: the third piece goes to place 2.
    piece->Owner().TweenLocalJump(stack.PlaceOf(stack.pieces.size()), m_MoneyJumpPower, 1, m_MoneyJumpDuration);
    stack.pieces.push_back(piece);
    return true;
}

bool CheckoutChangeManager::DespawnMoney(float value) {
    const Stack stack = StackFor(value);
    // Searches from the end, to take the topmost match. Removing a 5 from 5, 1, 5, 10 takes the
    // second 5, and the 10 moves from place 3 to place 2.
    const auto topmost = std::ranges::find(stack.pieces | std::views::reverse, RoundToCents(value),
                                           [](const Ref<Money>& piece) { return RoundToCents(piece->Value()); });
    if (topmost == stack.pieces.rend())
        return false;

    // Must precede the erase below, which makes the iterator topmost invalid.
    ReturnToDrawer(*topmost);
    for (auto above = stack.pieces.erase(std::prev(topmost.base())); above != stack.pieces.end(); ++above) {
        Object& piece = (*above)->Owner();
        piece.KillTweens(); // a jump that is still under way would land on the old place
        piece.TweenLocalPosition(stack.PlaceOf(above - stack.pieces.begin()), kSettlingTime);
    }
    return true;
}

void CheckoutChangeManager::ReturnToDrawer(Ref<Money> piece) {
    const auto slot = std::ranges::find(m_MoneyPacks, piece->Value(), &MoneyPack::Value);
    Object& object = piece->Owner();
    object.KillTweens();
    object
        .TweenJump(slot == m_MoneyPacks.end() ? object.Position() : (*slot)->Owner().Position(), m_MoneyJumpPower, 1,
                   m_MoneyJumpDuration)
        .OnComplete([piece] { Pool::Despawn(piece); });
}

void CheckoutChangeManager::ResetChange() {
    // Pieces jumping back to the drawer have already left these lists and despawn themselves on
    // landing.
    for (Pieces* stack : {&m_SpawnedMoney, &m_SpawnedCoin}) {
        for (const Ref<Money>& piece : std::exchange(*stack, {}))
            Pool::Despawn(piece);
    }
}

} // namespace tb
