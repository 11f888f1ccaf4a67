/*
 * Checks the pricing rules on a stocked store: how a price maps to a state and a chance of
 * purchase, how the average cost is weighted, how far a cost may move at a time, and how the
 * morning's notice shows the changes. The fixture writes its save before launching, because the
 * managers it queries belong to the launched game.
 */
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "support/BusinessTest.h"
#include "world/catalogue/IDManager.h"
#include "world/pricing/PriceChangeNotification.h"
#include "world/pricing/PriceEvaluationManager.h"
#include "world/pricing/PriceManager.h"

namespace tb {

namespace {

class PriceTest : public BusinessTest {
protected:
    PriceTest() {
        WriteSave(Fixture("stocked_store.json"));
        Launch();
    }

    static PriceManager& Prices() { return *PriceManager::Instance(); }
};

TEST_F(PriceTest, TheChanceFallsThroughTheBands) {
    const float cost = Prices().CurrentCost(1), market = Prices().MarketPrice(1);
    // The highest profit rate is a percentage on top of the cost: a rate of 50 would put the limit
    // at 1.5 times the cost.
    const float limit = cost * (1 + IDManager::Instance()->ProductSO(1)->MaxProfitRate / 100);
    // The prices rise across each border in turn. A border belongs to the band above it: exactly
    // the cost is already CHEAP, and exactly the market price is EXPENSIVE.
    const std::pair<float, PricingState> cases[] = {
        {cost - 0.01f, PricingState::LOSS},       {cost, PricingState::CHEAP},
        {market - 0.01f, PricingState::CHEAP},    {market, PricingState::EXPENSIVE},
        {limit - 0.02f, PricingState::EXPENSIVE}, {limit + 0.01f, PricingState::MAXED}};
    // Starts above the first chance, so that the strict fall is checked from the first price on.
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
    // Compared exactly: buying at an unchanged cost 39 times must not let rounding creep into the
    // average.
    EXPECT_EQ(Prices().AverageCost(1), 1.37f);
    Prices().UpdateAverageCost(1, 10, 2);
    EXPECT_GT(Prices().AverageCost(1), 1.37f);
    // Ten units at 2 raise the average, but the stock bought at 1.37 must hold it below 1.7.
    EXPECT_LT(Prices().AverageCost(1), 1.7f);
}

TEST_F(PriceTest, ACostMovesTowardsItsTargetByALimitedStep) {
    const float before = Prices().CurrentCost(1);
    Prices().m_NewPriceClampPercentage = 5;
    // With the source fixed at 1.0 the cost rises by the full clamp of 5 percent, so 2.00 would
    // become 2.10.
    Random::SetSource([] { return 1.0; });
    Prices().ChangeCurrentCost(1);
    EXPECT_FLOAT_EQ(Prices().CurrentCost(1), before * 1.05f);
    EXPECT_EQ(Prices().PreviousCost(1), before);
    for (int day = 0; day < 20; ++day)
        Prices().ChangeCurrentCost(1);
    // Twenty more rises could multiply the cost by about 2.65, but it has to stop exactly at the
    // product's maximum.
    EXPECT_EQ(Prices().CurrentCost(1), IDManager::Instance()->ProductSO(1)->MaxDynamicPrice);
}

TEST_F(PriceTest, EachMorningsNoticeListsTheChangedCostsOnceAndFades) {
    Prices().m_MaxDayToChangeBasePrice = 0; // so that a change is certain
    Prices().m_MaxNumberOfProductsPerDayToChangeBasePrice = 6;
    std::vector<int> changed;
    // Each notification replaces the list, so it holds the latest morning's changes.
    Prices().onCostsChanged.Connect(&m_Listener, [&](const std::vector<int>& ids) { changed = ids; });
    for (int day = 0; day < 3; ++day) {
        SkipDay();
        Wait(1);
        const auto rows = Scenes::FindAll<DynamicPriceProduct>();
        // Equal sizes show that no row of the day before is left and that no product is listed
        // twice.
        ASSERT_EQ(rows.size(), changed.size());
        ASSERT_FALSE(rows.empty());
        const bool dearer = Prices().CurrentCost(changed[0]) > Prices().PreviousCost(changed[0]);
        // The first row stands for the first changed ID, and its colour tells a rise from a fall.
        EXPECT_EQ(rows[0]->m_IndicatorIcon->Color(),
                  dearer ? rows[0]->m_IncreasedPriceColor : rows[0]->m_DecreasedPriceColor);
        for (const int id : changed)
            EXPECT_NE(ScreenText().find(IDManager::Instance()->ProductSO(id)->ProductName), std::string::npos);
    }
    Wait(8);
    EXPECT_TRUE(Scenes::FindAll<DynamicPriceProduct>().empty());
}

} // namespace

} // namespace tb
