/*
 * Checks how store points move the level, how the bar shows it, and how the level differs from
 * owning a product licence. Points gained or lost change the level by at most one step per call
 * and are also added to the day's statistics. Reaching a level makes customers expect a licence's
 * products, but they are unlocked only by the purchase, which must survive a restart.
 */
#include "management/licenses/ProductLicenseManager.h"
#include "management/store/StoreLevelManager.h"
#include "support/BusinessTest.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class StoreLevel : public BusinessTest {
protected:
    static StoreLevelManager& Levels() { return *StoreLevelManager::Instance(); }
};

TEST_F(StoreLevel, PointsMoveTheLevelOneStepAtATime) {
    LaunchWith();
    // The entry at a level's own index is what that level requires: 100 for level 1, 200 for level
    // 2 and 300 for level 3.
    Levels().m_LevelRequirements = {{0}, {100}, {200}, {300}};
    // A requirement must be exceeded, so 100 points stay at level 1 and 101 give level 2 with 1
    // left. Gaining 500 still moves one step and keeps 400. Going down borrows from the level
    // below: 5 - 10 + 200 = 195. The last level stops at 300, and a full bar counts no further
    // points.
    const struct {
        int level, points, change, newLevel, newPoints, counted;
    } cases[] = {
        {1, 0, 100, 1, 100, 100}, {1, 0, 101, 2, 1, 101},   {1, 0, 500, 2, 400, 500},
        {4, 290, 50, 4, 300, 50}, {4, 300, 50, 4, 300, 0},  {1, 0, -5, 1, 0, 0},
        {1, 3, -5, 1, 0, -5},     {3, 5, -10, 2, 195, -10}, {4, 5, -5, 3, 300, -5},
    };
    // The statistic runs on across the cases, so each one compares it before and after.
    const auto counted = [this] { return State()["Progression"]["DailyStatisticsData"]["StorePoint"].get<int>(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} points, {:+}", c.level, c.points, c.change));
        Levels().SetCurrentLevel(c.level);
        Levels().SetCurrentPoint(c.points);
        const int before = counted();
        c.change > 0 ? Levels().AddPoint(c.change) : Levels().RemovePoint(-c.change);
        EXPECT_EQ(Levels().CurrentLevel(), c.newLevel);
        EXPECT_EQ(Levels().CurrentPoint(), c.newPoints);
        EXPECT_EQ(counted() - before, c.counted);
    }
}

TEST_F(StoreLevel, TheBarFollowsAndALevelBeyondTheTableIsTheLast) {
    LaunchWith();
    // One more than the requirement, since meeting it exactly does not raise the level.
    const int gain = Levels().NextLevelRequirement() + 1;
    Levels().AddPoint(gain);
    EXPECT_THAT(ScreenText(), testing::AllOf(HasSubstr(fmt::format("+{} SP", gain)), HasSubstr("Store Level 1")));
    // The level itself has changed already. The bar catches up after its animation.
    Wait(1.2f);
    EXPECT_THAT(ScreenText(), HasSubstr("Store Level 2"));

    LaunchWith(R"({"Progression": {"CurrentStoreLevel": 9999}})");
    EXPECT_GE(Levels().CurrentLevel(), 25);
    // MaxLevel answers false at the last level although the bar reads MAX, so do not take its
    // sense from its name.
    EXPECT_FALSE(Levels().MaxLevel());
    EXPECT_THAT(ScreenText(), HasSubstr("MAX"));
}

TEST_F(StoreLevel, CustomersExpectALicenceByLevelButOnlyBuyingUnlocksIt) {
    LaunchWith();
    const Ref<ProductLicenseManager> licenses = ProductLicenseManager::Instance();
    // Copied by value, because its ID is needed again after the relaunch.
    const ProductLicenseSO later = *licenses->Licenses().back();
    const int product = later.Products[0]->ID;
    EXPECT_EQ(licenses->UnlockedLicenseCount(), 0);
    EXPECT_THAT(licenses->AllPoducts(), Contains(product));
    EXPECT_THAT(licenses->ProductsExpectedByLevel(), Not(Contains(product)));

    // Each call exceeds the requirement and so gains exactly one level, which lets the loop stop
    // at the required one.
    while (Levels().CurrentLevel() < later.RequiredPlayerLevel)
        Levels().AddPoint(Levels().NextLevelRequirement() + 1);
    EXPECT_THAT(licenses->ProductsExpectedByLevel(), Contains(product));
    EXPECT_THAT(licenses->UnlockedProducts(), Not(Contains(product)));

    licenses->PurchaseLicense(later.ID);
    EXPECT_THAT(licenses->UnlockedProducts(), Contains(product));
    Relaunch();
    EXPECT_TRUE(ProductLicenseManager::Instance()->IsLicenseUnlocked(later.ID));
    EXPECT_THAT(ProductLicenseManager::Instance()->ProductsExpectedByLevel(), Contains(product));
}

} // namespace
} // namespace tb
