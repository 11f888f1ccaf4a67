#pragma once

#include "platform/curves/Curve.h"
#include "platform/scene/SceneSingleton.h"

namespace tb {

/// Turns a selling price into the chance that a customer buys.
class PriceEvaluationManager final : public SceneSingleton<PriceEvaluationManager> {
public:
    static constexpr float PurchaseChanceForLoss = 200;

    // Percent, over the way through each band from 0 to 1.
    Curve m_PurchaseChanceCurveForExpensivePrice;
    Curve m_PurchaseChanceCurveForCheapPrice;

    /// In percent; above 100 customers take extra.
    float PurchaseChance(int productID) const;
};

} // namespace tb
