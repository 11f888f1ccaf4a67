/*
 * Lets the automatic player run long stretches of the game on each device and checks the state it
 * leaves behind. Some runs start a new game, others a prepared save, which must be written before
 * Launch reads it. Where a run is meant to stop early, the test hooks into the frame signal and
 * compares the error that Try returns.
 */
#include "foundation/save/SaveManager.h"
#include "platform/core/Time.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "support/PlayTest.h"

namespace tb {
namespace {

using testing::HasSubstr;

// Being Referable lets the test itself be the owner of its connections to the frame signal.
class Autoplay : public DevicePlayTest, public Referable {};

TEST_P(Autoplay, PlaysANewGameThroughTheTutorialAndThreeDays) {
    Launch();
    Do("autoplay tutorial");
    EXPECT_EQ(State()["Onboarding"]["Step"], 13);
    const Json days = Do("autoplay 3")["days"];
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[2]["day"], 3);
    EXPECT_GT(days[2]["customers"], 5);
    EXPECT_GE(State()["Progression"]["UnlockedLicenses"].size(), 2u);
}

TEST_P(Autoplay, FinishesTheTutorialThoughTheGameIsClosedAtEveryStep) {
    Launch();
    for (int step = 1; step < OnboardingManager::kCompleted; ++step) {
        SCOPED_TRACE(step);
        // The exception breaks the autoplay off as soon as the step is reached, or passed within a
        // frame, and its message comes back as the error.
        Tool().onFrame.Connect(this, [step] {
            if (OnboardingManager::Instance()->Step() >= step)
                throw std::runtime_error("interrupted");
        });
        ASSERT_EQ(Try("autoplay tutorial").value("error", ""), "interrupted");
        // Must go before the next run: the step already reached would otherwise interrupt it at
        // once.
        Tool().onFrame.Disconnect(this);
        // The game goes on from its save, so each round starts from where the last one was cut
        // off.
        Relaunch();
    }
    Do("autoplay tutorial");
}

TEST_P(Autoplay, FinishesTheTutorialWithTheSignOpenedEarly) {
    Launch();
    // Opens the store by hand right after the welcome card, before the tutorial is played on.
    for (const char* command : {"wait 1", "press Tutorial/Welcome/Card/Continue", "wait 1", "goto Store Sign",
                                "aim Store Sign", "press Store Sign", "wait 1"})
        Do(command);
    ASSERT_EQ(State()["Progression"]["IsStoreOpen"], true);
    Do("autoplay tutorial");
    EXPECT_GT(State()["Progression"]["CurrentTime"], 0);
}

TEST_P(Autoplay, BuysAllThatARichStoreCanUse) {
    Json save = Fixture("stocked_store.json");
    // Money, level and checkouts are set high so that they do not hold back the purchases counted
    // below.
    save["Progression"].update({{"Money", 50000}, {"CurrentStoreLevel", 25}, {"CompletedCheckoutCount", 5000}});
    WriteSave(save);
    Launch();
    Do("autoplay 1");

    const Json state = State();
    EXPECT_EQ(state["Progression"]["UnlockedLicenses"].size(), 12u);
    EXPECT_EQ(state["Progression"]["StoreUpgradeLevel"], 6);
    EXPECT_GT(state["Progression"]["DisplayDatas"].size(), save["Progression"]["DisplayDatas"].size());
    EXPECT_EQ(state["Storage"]["StorageLevel"], 4);
    EXPECT_EQ(state["Employees"]["CashiersData"].size(), 2u);
    EXPECT_EQ(state["Progression"]["CheckoutDatas"][1]["IsOpen"], true) << "or the second cashier is paid for nothing";
    EXPECT_FALSE(state["Employees"]["RestockersData"].empty());
}

TEST_P(Autoplay, NoticesMoneyAndUnitsThatComeFromNowhere) {
    // Each entry changes the save data behind the game's back, with a part of the complaint it
    // must cause: money without a sale, or a unit on a display that was not supplied.
    const std::pair<std::function<void()>, const char*> frauds[] = {
        {[] { SaveManager::Instance()->Progression->Money += 1; }, "The balance is"},
        {[] { SaveManager::Instance()->Progression->DisplayDatas->front()->DisplaySlots[7]->Products[49] = 1; },
         "units supplied"},
    };
    for (const auto& [fraud, complaint] : frauds) {
        WriteSave(Fixture("stocked_store.json"));
        Launch();
        // The frame is fixed when connecting, and the test for equality makes the change happen in
        // one frame, 60 later, with the run already under way.
        Tool().onFrame.Connect(this, [&, when = Time::FrameCount() + 60] {
            if (Time::FrameCount() == when)
                fraud();
        });
        EXPECT_THAT(Try("autoplay 1").value("error", ""), HasSubstr(complaint));
    }
}

INSTANTIATE_ON_EACH_DEVICE(Autoplay);

} // namespace
} // namespace tb
