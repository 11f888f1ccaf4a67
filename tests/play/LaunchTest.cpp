#include "foundation/startup/GameController.h"
#include "foundation/startup/StartLoading.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "support/PlayTest.h"

namespace tb {
namespace {

using LaunchTest = PlayTest;

TEST_F(LaunchTest, TheBarFillsAndTheControllerOutlivesTheLoadingScene) {
    Boot();
    ASSERT_EQ(Scenes::CurrentName(), "LoadingScene");
    const Ref<StartLoading> view = Scenes::FindFirst<StartLoading>();
    float fill = 0;
    for (int frame = 0; view && frame < 600; ++frame) {
        EXPECT_GE(view->progressBar->FillAmount(), fill);
        fill = view->progressBar->FillAmount();
        Step();
    }
    EXPECT_EQ(fill, 1);
    EXPECT_EQ(Scenes::CurrentName(), "Main Scene");
    EXPECT_TRUE(GameController::Instance()->admobAds);
}

TEST_F(LaunchTest, AStockedStoreComesBackFieldForField) {
    WriteSave(Fixture("stocked_store.json"));
    Launch();
    Json before = State();
    Relaunch();
    Json after = State();
    before["Progression"]["CurrentTime"] = after["Progression"]["CurrentTime"];
    before["Expenses"]["CurrentDayBillAmount"] = after["Expenses"]["CurrentDayBillAmount"];
    EXPECT_EQ(Json::diff(before, after), Json::array());
}

} // namespace
} // namespace tb
