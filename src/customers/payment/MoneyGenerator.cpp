/*
 * Spawns from the pool what a customer holds out and the pieces of change. Cash and card share
 * HoldOut, which makes them clickable and outlined; cash then gets its amount and its pose in the
 * hand.
 */
#include "customers/payment/MoneyGenerator.h"

#include "customers/payment/MoneyPack.h"
#include "management/money/Money.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/drawing/Outline.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Pool.h"

namespace tb {
namespace {

// A card placed in the terminal loses its outline and has its collider switched off, so a reused
// one needs both restored here.
Object& HoldOut(const Template& payment, Ref<Object> hand) {
    Object& held = Pool::Spawn(payment, hand);
    held.Get<Collider>()->SetEnabled(true);
    held.Get<Highlightable>()->SetHighlighted(true);
    const Ref<Outline> outline = held.Get<Outline>();
    held.Get<MoneyPack>()->ShowHighlight(outline ? outline : held.Add<Outline>());
    return held;
}

} // namespace

Ref<Object> MoneyGenerator::SpawnCustomerPayment(Ref<Object> rightHand, float value) {
    Object& cash = HoldOut(m_CustomerPaymentPrefab, rightHand);
    cash.Get<MoneyPack>()->SetValue(value);
    cash.SetLocalPosition(m_PositionOffset);
    cash.SetLocalEuler(m_RotationOffset);
    return cash;
}

Ref<Object> MoneyGenerator::SpawnCreditCard(Ref<Object> rightHand) { return HoldOut(m_CustomerCreditCard, rightHand); }

Ref<Money> MoneyGenerator::SpawnMoney(float value, Ref<Object> parent) {
    for (const Template& piece : m_MoneyPrefabs) {
        // The match is exact, so the value has to be the very float that the prefab carries.
        if (piece.Sample<Money>()->Value() == value)
            return Pool::Spawn<Money>(piece, parent);
    }
    Log::Error("There's no such money note with value of {}", ToText(value));
    return {};
}

} // namespace tb
