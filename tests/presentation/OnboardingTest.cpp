/*
 * Checks how the onboarding steps follow each other, which step a load resumes at, and when the
 * store starts trading. Most tests enter the chain in the middle, either through a save written by
 * LaunchAt or with SetStep, then move on with NextStep and look at the step that results. The
 * waits after a launch or a step matter, because steps can take effect after a delay or pass
 * straight on to the next one.
 */
#include "customers/spawning/CustomerManager.h"
#include "foundation/records/StoreRecords.h"
#include "management/store/StoreStatus.h"
#include "platform/core/Time.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "support/BusinessTest.h"
#include "world/boxes/Box.h"
#include "world/carrying/PlayerObjectHolder.h"
#include "world/player/FirstPersonController.h"
#include "world/screen/LeftTouchCanvas.h"

namespace tb {
namespace {

class Onboarding : public BusinessTest {
protected:
    void LaunchAt(int step, bool open = false) {
        // The doubled braces are escapes for fmt: step 3 gives {"Onboarding": {"Step": 3},
        // "Progression": {"IsStoreOpen": false}}.
        LaunchWith(
            fmt::format(R"({{"Onboarding": {{"Step": {}}}, "Progression": {{"IsStoreOpen": {}}}}})", step, open));
    }
    static OnboardingManager& Tutorial() { return *OnboardingManager::Instance(); }
    // Asks for a running clock as well as customers, because a store that is marked open during
    // the early steps does not trade yet.
    static bool IsTrading() { return Clock().CurrentTime() > 0 && CustomerManager::Instance()->CanSpawnCustomer(); }
};

TEST_F(Onboarding, WalkingBringsOneStarterBoxAndLeavesThePlayerFreeToReachIt) {
    Launch();
    DismissScreens();
    Do("key W down");
    Wait(0.9f);
    Do("key W up");
    Wait(1);
    EXPECT_EQ(Tutorial().Step(), OnboardingManager::kPickUpBox);
    EXPECT_TRUE(FirstPersonController::Instance()->cameraRotation);
    EXPECT_TRUE(LeftTouchCanvas::Instance()->m_Touch->ActiveSelf());
    // The box needs a data object of its own; otherwise taking products out of it would also
    // change the tutorial's boxData.
    EXPECT_NE(Scenes::FindFirst<Box>()->Data(), Tutorial().boxData);

    // The box from the first session is kept, and the resumed step must not deliver a second one
    // beside it.
    Relaunch();
    Wait(1.5f);
    EXPECT_EQ(Scenes::FindAll<Box>().size(), 1u);
}

TEST_F(Onboarding, ALoadGoesBackFromTheStepsThatHoldThePlayerStill) {
    // Both steps take the movement controls away, so a load resumes one step earlier, with the
    // touch controls active.
    for (int step : {OnboardingManager::kPlaceProducts, OnboardingManager::kSetPrice}) {
        LaunchAt(step);
        Wait(1.5f);
        EXPECT_EQ(Tutorial().Step(), step - 1);
        EXPECT_TRUE(LeftTouchCanvas::Instance()->m_Touch->ActiveSelf());
    }
}

TEST_F(Onboarding, ABoxEmptiedEarlySkipsThePlacingStepAndAnUnstockedStoreLeavesThePointerAlone) {
    LaunchAt(OnboardingManager::kPickUpBox);
    Wait(1.5f);
    const Ref<Box> box = Scenes::FindFirst<Box>();
    // With nothing left to place, the placing step could not be finished, so moving on from
    // kAimAtDisplay has to end at kThrowBoxAway.
    box->Data()->ProductCount = 0;
    PlayerObjectHolder::Instance()->HoldObject(box->Owner(), {}, {});
    Tutorial().SetStep(OnboardingManager::kAimAtDisplay);
    Tutorial().NextStep(0, false);
    Step(3);
    EXPECT_EQ(Tutorial().Step(), OnboardingManager::kThrowBoxAway);

    // A fresh object stands at the origin. No display holds a product whose price tag could be
    // pointed at, so the step must leave it there.
    Tutorial().m_SetPriceIndicator = Object::Create("Pointer");
    Tutorial().NextStep(0, false);
    EXPECT_EQ(Tutorial().m_SetPriceIndicator->Position(), Vec3());
}

TEST_F(Onboarding, TwoStepsWithinOneDelayShowOnlyTheNewer) {
    LaunchAt(OnboardingManager::kWaitForCustomer);
    Wait(1.5f);
    // Two moves inside one half-second delay go from kWaitForCustomer to kTakeCash. The card of
    // the step between them must not appear when its delay runs out.
    Tutorial().NextStep(0.5f, false);
    Tutorial().NextStep(0.5f, false);
    Wait(0.6f);
    EXPECT_EQ(Tutorial().Step(), OnboardingManager::kTakeCash);
    EXPECT_FALSE(Tutorial().m_InteractCheckoutStep.front()->ActiveSelf());
    EXPECT_TRUE(Tutorial().m_ApproveCheckoutStep.front()->ActiveSelf());
}

TEST_F(Onboarding, AStoreOpenedEarlyStartsTradingAtTheSignsStep) {
    LaunchAt(OnboardingManager::kAimAtPriceTag);
    StoreStatus::Instance()->SetIsOpen(true);
    Wait(1.5f);
    // The open flag alone must not start the clock while the player is still at the price tag.
    EXPECT_EQ(Clock().CurrentTime(), 0);

    Tutorial().SetStep(OnboardingManager::kSetPrice);
    // The next step would ask for the store to be opened. It already is, so the chain runs on to
    // kWaitForCustomer and trading starts.
    Tutorial().NextStep(0, false);
    Step(5);
    EXPECT_EQ(Tutorial().Step(), OnboardingManager::kWaitForCustomer);
    EXPECT_TRUE(IsTrading());
}

TEST_F(Onboarding, ALoadLateInTheChainTradesAndTheLastStepCompletesIt) {
    LaunchAt(OnboardingManager::kOrderGoods, true);
    Step(5);
    EXPECT_TRUE(IsTrading());

    int completed = 0;
    Tutorial().onOnboardingCompleted.Connect(&m_Listener, [&] { ++completed; });
    OnboardingManager::AdvanceFrom(OnboardingManager::kOrderGoods);
    // The repeated call names a step that is no longer current, so it must not complete the
    // tutorial twice.
    OnboardingManager::AdvanceFrom(OnboardingManager::kOrderGoods);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Tutorial().Completed());
}

TEST_F(Onboarding, TheExpensesScreenPausesTheStartOfTheSecondDayOnly) {
    LaunchWith();
    const Ref<WarningScreen> expenses = Tutorial().m_ExpensesScreen;
    // Each pass starts one more day, from day 1 to 2 and then to 3. Hiding the screen at the end
    // of a pass lifts its pause before the next day begins.
    for (const int day : {2, 3}) {
        Do("key Y");
        Report().StartNextDay();
        ASSERT_EQ(Clock().CurrentDay(), day);
        EXPECT_EQ(expenses->Owner().ActiveSelf(), day == 2) << day;
        EXPECT_EQ(Time::Scale(), day == 2 ? 0 : 1) << day;
        expenses->SetShow(false);
    }
}

TEST_F(Onboarding, TheLightsHintComesInTheEveningUntilItIsDismissed) {
    // Times are in seconds: at 3 hours (10800) there is no hint, at 11 hours (39600) there is one,
    // unless the save says it was dismissed.
    const struct {
        int seconds;
        bool dismissed, shown;
    } cases[] = {{3 * 3600, false, false}, {11 * 3600, false, true}, {11 * 3600, true, false}};
    for (const auto& c : cases) {
        LaunchWith(fmt::format(R"({{"Progression": {{"IsStoreOpen": true, "CurrentTime": {}}},
                                    "Onboarding": {{"LightsTutorial": {}}}}})",
                               c.seconds, c.dismissed));
        EXPECT_EQ(Tutorial().ShowingLights(), c.shown) << c.seconds;
    }
}

} // namespace
} // namespace tb
