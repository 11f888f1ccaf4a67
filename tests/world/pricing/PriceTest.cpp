#include "platform/core/Random.h"
#include "support/PlayTest.h"
#include "world/catalogue/IDManager.h"
#include "world/pricing/PriceEvaluationManager.h"
#include "world/pricing/PriceManager.h"

namespace tb {

namespace {

class PriceTest : public PlayTest {
protected:
    PriceTest() {
        WriteSave(Fixture("stocked_store.json"));
        Launch();
    }

    static PriceManager& Prices() { return *PriceManager::Instance(); }
};

TEST_F(PriceTest, TheChanceFallsThroughTheBands) {
    const float cost = Prices().CurrentCost(1), market = Prices().MarketPrice(1);
    const float limit = cost * (1 + IDManager::Instance()->ProductSO(1)->MaxProfitRate / 100);
    const std::pair<float, PricingState> cases[] = {
        {cost - 0.01f, PricingState::LOSS},       {cost, PricingState::CHEAP},
        {market - 0.01f, PricingState::CHEAP},    {market, PricingState::EXPENSIVE},
        {limit - 0.02f, PricingState::EXPENSIVE}, {limit + 0.01f, PricingState::MAXED}};
    float lastChance = 201;
    for (const auto& [price, state] : cases) {
        Prices().PriceSet({1, price});
        EXPECT_EQ(Prices().PricingState(1), state) << price;
        const float chance = PriceEvaluationManager::Instance()->PurchaseChance(1);
        EXPECT_LT(chance, lastChance) << price;
        lastChance = chance;
    }
    EXPECT_EQ(lastChance, 0);
}

TEST_F(PriceTest, TheAverageIsWeightedByStockAndDoesNotDrift) {
    for (int units = 1; units < 40; ++units)
        Prices().UpdateAverageCost(1, units, 1.37f);
    EXPECT_EQ(Prices().AverageCost(1), 1.37f);
    Prices().UpdateAverageCost(1, 10, 2);
    EXPECT_GT(Prices().AverageCost(1), 1.37f);
    EXPECT_LT(Prices().AverageCost(1), 1.7f);
}

TEST_F(PriceTest, ACostMovesTowardsItsTargetByALimitedStep) {
    const float before = Prices().CurrentCost(1);
    Prices().m_NewPriceClampPercentage = 5;
    Random::SetSource([] { return 1.0; });
    Prices().ChangeCurrentCost(1);
    EXPECT_FLOAT_EQ(Prices().CurrentCost(1), before * 1.05f);
    EXPECT_EQ(Prices().PreviousCost(1), before);
    for (int day = 0; day < 20; ++day)
        Prices().ChangeCurrentCost(1);
    EXPECT_EQ(Prices().CurrentCost(1), IDManager::Instance()->ProductSO(1)->MaxDynamicPrice);
}

} // namespace

} // namespace tb
