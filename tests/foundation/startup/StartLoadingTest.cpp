/*
 * Checks that the loading caption cycles through one, two and three dots, changing once a second
 * of game time, and stands still while the time scale is 0.
 */
#include "foundation/startup/StartLoading.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using StartLoadingTest = EngineTest;

TEST_F(StartLoadingTest, TheCaptionStepsOnceASecondOfGameTime) {
    StartLoading& view = Object::Create("Loading").Add<StartLoading>();
    view.txtLoading = Object::Create("Caption").Add<Text>("", TextStyle{});
    view.StartRoutine(view.LoadingText());
    std::string seen;
    // Samples fall at 0.9, 1.05, 1.9, 2.05, 2.9 and 3.05 seconds, so a change that drifts by over
    // a tenth of a second shows up.
    Wait(0.9f); // just before each change, then just after it
    for (int second = 1; second <= 3; ++second) {
        seen += view.txtLoading->Value() + "|";
        Wait(0.15f);
        seen += view.txtLoading->Value() + "|";
        Wait(0.85f);
    }
    EXPECT_EQ(seen, "Loading .|Loading..|Loading..|Loading...|Loading...|Loading .|");

    Time::SetScale(0);
    Wait(3);
    EXPECT_EQ(view.txtLoading->Value(), "Loading .");
}

} // namespace
} // namespace tb
