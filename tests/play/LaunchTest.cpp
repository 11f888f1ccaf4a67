/*
 * Starts the game from a new or prepared save and checks what the player or the saved records then
 * show. Boot leaves the loading scene running for the test to step through, while the launch
 * helpers are followed at once by checks on the store. The tests on saves read the records back
 * with State() and compare them as JSON.
 */
#include "foundation/startup/GameController.h"
#include "foundation/startup/StartLoading.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "support/BusinessTest.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

using LaunchTest = BusinessTest;

TEST_F(LaunchTest, TheBarFillsAndTheControllerOutlivesTheLoadingScene) {
    Boot();
    ASSERT_EQ(Scenes::CurrentName(), "LoadingScene");
    const Ref<StartLoading> view = Scenes::FindFirst<StartLoading>();
    float fill = 0;
    // The view turns null once its scene is gone, which ends the loop; the 600 frames only bound a
    // load that hangs. So fill keeps the last value seen before the scene changed.
    for (int frame = 0; view && frame < 600; ++frame) {
        EXPECT_GE(view->progressBar->FillAmount(), fill);
        fill = view->progressBar->FillAmount();
        Step();
    }
    EXPECT_EQ(fill, 1);
    EXPECT_EQ(Scenes::CurrentName(), "Main Scene");
    EXPECT_TRUE(GameController::Instance()->admobAds);
}

TEST_F(LaunchTest, ANewGameOpensOnFiftyDollarsAtEightOnTheFirstDay) {
    Launch();
    for (const char* text : {"\\$50\\.<size=[0-9.]+>00", "Day 1\n", "08:00<size=[0-9.]+>AM", "Store Level 1\n"})
        EXPECT_THAT(ScreenText(), testing::ContainsRegex(text));
}

TEST_F(LaunchTest, CountsAndIdsOutOfRangeAreMendedBeforeAnythingUsesThem) {
    LaunchWith(R"({"Progression": {"Money": 77, "StoreUpgradeLevel": 1000000000, "CurrentDay": -3,
                                   "CurrentStorePoint": -900, "CompletedCheckoutCount": -1, "UnlockedLicenses": [999]},
                   "Onboarding": {"Step": -1}})");
    Json state = State();
    // A copy of the real state with the expected values written over it, so the diff can only name
    // fields that were mended wrongly.
    Json mended = state;
    mended["Onboarding"]["Step"] = 0;
    mended["Progression"].update({{"Money", 77},
                                  {"StoreUpgradeLevel", IDManager::Instance()->Sections().size()},
                                  {"CurrentDay", 1},
                                  {"CurrentStorePoint", 0},
                                  {"CompletedCheckoutCount", 0},
                                  {"UnlockedLicenses", Json::array({1})}});
    EXPECT_EQ(Json::diff(state, mended), Json::array());

    // From [1, 2, 999, 2] the unknown 999 and the repeated 2 are dropped, and 5000 units shrink to
    // what one box holds.
    LaunchWith(R"({"Progression": {"UnlockedLicenses": [1, 2, 999, 2],
                                   "BoxDatas": [{"ProductID": 1, "ProductCount": 5000}]}})");
    EXPECT_EQ(State()["Progression"]["BoxDatas"][0]["ProductCount"],
              IDManager::Instance()->ProductSO(1)->GridLayoutInBox.productCount);
    EXPECT_EQ(State()["Progression"]["UnlockedLicenses"], Json::array({1, 2}));
}

TEST_F(LaunchTest, AStockedStoreComesBackFieldForField) {
    WriteSave(Fixture("stocked_store.json"));
    Launch();
    Json before = State();
    Relaunch();
    Json after = State();
    // These two may differ after a relaunch, so they are made equal before the diff.
    before["Progression"]["CurrentTime"] = after["Progression"]["CurrentTime"];
    before["Expenses"]["CurrentDayBillAmount"] = after["Expenses"]["CurrentDayBillAmount"];
    EXPECT_EQ(Json::diff(before, after), Json::array());
}

} // namespace
} // namespace tb
