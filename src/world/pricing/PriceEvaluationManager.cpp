/*
 * Picks a purchase chance by the price's band: fixed at a loss, zero when maxed, and read from a
 * curve in between.
 */
#include "world/pricing/PriceEvaluationManager.h"

#include "world/catalogue/IDManager.h"
#include "world/pricing/PriceManager.h"

namespace tb {

float PriceEvaluationManager::PurchaseChance(int productID) const {
    PriceManager& prices = *PriceManager::Instance();
    const ProductSO& product = *IDManager::Instance()->ProductSO(productID);
    const float rate = prices.GetProfitRate(productID);
    switch (prices.PricingState(productID)) {
    case PricingState::LOSS: return PurchaseChanceForLoss;
    case PricingState::CHEAP:
        // With an optimum rate of 10, a profit rate of 5 reads the curve at 0.5.
        return m_PurchaseChanceCurveForCheapPrice.Evaluate(InverseLerp(0, product.OptimumProfitRate, rate));
    case PricingState::EXPENSIVE:
        // This curve starts where the cheap one ends, so its 0 is the optimum rate and its 1 the
        // maximum.
        return m_PurchaseChanceCurveForExpensivePrice.Evaluate(
            InverseLerp(product.OptimumProfitRate, product.MaxProfitRate, rate));
    case PricingState::MAXED: break;
    }
    return 0;
}

} // namespace tb
