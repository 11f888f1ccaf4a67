/*
 * Checks that the loading screen switches to the next scene between 7.5 and 7.7 s of game time,
 * and that a pause in between does not count towards it.
 */
#include "presentation/menus/Loading.h"
#include "platform/core/Time.h"
#include "platform/ui/Slider.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using LoadingTest = EngineTest;

TEST_F(LoadingTest, HoldsTheSceneBackUntilTheBarIsNearlyFullInGameTime) {
    Scenes::Register({"Second", [] {}});
    Build([] {
        Object& screen = Object::Create("Loading");
        screen.Add<Loading>().loadingSlider = screen.Add<Slider>();
    });
    Wait(7.5f);
    Time::SetScale(0);
    Wait(1);
    EXPECT_NE(Scenes::CurrentName(), "Second");
    Time::SetScale(1);
    Wait(0.2f);
    EXPECT_EQ(Scenes::CurrentName(), "Second");
}

} // namespace
} // namespace tb
