#pragma once

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace tb {

class Money;

/// Takes the customers' cash and cards, and the pieces of change, from the pool.
class MoneyGenerator final : public SceneSingleton<MoneyGenerator> {
public:
    // The pose of the cash in a customer's hand
    static constexpr Vec3 m_PositionOffset{-0.0415f, 0.1087f, -0.0237f};
    static constexpr Vec3 m_RotationOffset{350.74048f, 279.03564f, 105.38958f};

    Template m_CustomerPaymentPrefab;
    Template m_CustomerCreditCard;
    std::vector<Template> m_MoneyPrefabs; // one for each denomination

    Ref<Object> SpawnCustomerPayment(Ref<Object> rightHand, float value);
    Ref<Object> SpawnCreditCard(Ref<Object> rightHand);
    /// Empty when no piece has that value.
    Ref<Money> SpawnMoney(float value, Ref<Object> parent);
};

} // namespace tb
