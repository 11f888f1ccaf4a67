/*
 * Plays a saved game across chosen hours and counts lit lamps and probe renders. PlayUntil writes
 * a save, launches and steps to the stroke of the hour; StartNextDay then ends that day and begins
 * the next. The checks count what is in the scene at that moment, so the waits before them decide
 * what they see.
 */
#include "management/day/DayCycleManager.h"
#include "platform/core/Time.h"
#include "platform/drawing/Lamp.h"
#include "platform/drawing/ReflectionProbe.h"
#include "platform/scene/Scenes.h"
#include "presentation/lighting/StoreLightManager.h"
#include "support/PlayTest.h"

namespace tb {
namespace {

int Lit(std::string_view path) { return int(Playtest::Find(path).GetAllInChildren<Lamp>().size()); }
int All(std::string_view path) { return int(Playtest::Find(path).GetAllInChildren<Lamp>(Inactive::Include).size()); }

class LightingTest : public PlayTest {
protected:
    /// Plays the last minutes before that hour of the afternoon, up to its stroke.
    void PlayUntil(int hour) {
        // The stroke of an hour lies at (hour + 4) * 3600 in the save, so hour 5 starts at 9 *
        // 3600 - 120 = 32280.
        WriteSave({{"Progression", {{"IsStoreOpen", true}, {"Money", 1000}, {"CurrentTime", (hour + 4) * 3600 - 120}}},
                   {"Onboarding", {{"Step", 13}, {"LightsTutorial", true}}}});
        Launch();
        ASSERT_TRUE(Tool().StepUntil([&] { return DayCycleManager::Instance()->CurrentHour() == hour; }, 5));
    }

    void StartNextDay() {
        DayCycleManager::Instance()->FinishTheDay();
        DayCycleManager::Instance()->StartNextDay();
    }
};

TEST_F(LightingTest, StreetLampsComeOnOneByOneInTheEveningEvenWhilePaused) {
    PlayUntil(5);
    Wait(3.1f);
    EXPECT_EQ(Lit("Street/Lights"), 0);

    PlayUntil(6);
    // With the scale at zero, 1.7 s lights some of the lamps and 1.7 + 1.4 = 3.1 s lights them
    // all.
    Time::SetScale(0);
    Wait(1.7f);
    EXPECT_GT(Lit("Street/Lights"), 0);
    EXPECT_LT(Lit("Street/Lights"), All("Street/Lights"));
    Wait(1.4f);
    EXPECT_EQ(Lit("Street/Lights"), All("Street/Lights"));
}

TEST_F(LightingTest, ANewDayPutsOutEveryLampAlsoThoseStillWaiting) {
    PlayUntil(6);
    StoreLightManager::Instance()->SetTurnOn(true);
    EXPECT_EQ(Lit("Store/Lamps"), All("Store/Lamps"));
    Wait(1.5f);

    StartNextDay();
    // Outlasts the lamps still due after 1.5 s, which would come on here if the new day left them
    // queued.
    Wait(3);
    EXPECT_EQ(Lit("Street/Lights"), 0);
    EXPECT_EQ(Lit("Store/Lamps"), 0);
    EXPECT_FALSE(StoreLightManager::Instance()->TurnOn());
}

TEST_F(LightingTest, ReflectionsAreRenewedEachMorningAndRegularlyFromTheirHour) {
    const auto renders = [] { return Scenes::FindFirst<ReflectionProbe>()->RenderCount(); };
    PlayUntil(3);
    Wait(6);
    EXPECT_EQ(renders(), 0);
    StartNextDay();
    EXPECT_EQ(renders(), 1);

    PlayUntil(4);
    Wait(12);
    EXPECT_EQ(renders(), 2);
}

} // namespace
} // namespace tb
