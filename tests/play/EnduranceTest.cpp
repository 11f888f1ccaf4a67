/*
 * Runs the game for a long time under random input, from a new game, from prepared saves and from
 * damaged ones, and checks that it can still save, launch and play. The monkey command supplies
 * the input, and a relaunch in between makes the game live on what it has just saved. One further
 * test blocks the data folder to see a failed save reported and later made good.
 */
#include "platform/scene/Scenes.h"
#include "support/BusinessTest.h"

#include <fstream>
#include <random>

namespace tb {

namespace {

class EnduranceTest : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    // Clearing the folder first keeps an earlier run from leaking in. For "new" no save is
    // written, so the game starts without one.
    void StartFromTheSave() {
        std::filesystem::remove_all(DataFolder());
        if (GetParam() != std::string_view("new"))
            WriteSave(Fixture(std::string(GetParam()) + ".json"));
        Launch();
    }
};

TEST_P(EnduranceTest, AfterTheMonkeyTheGameStillSavesAndPlays) {
    StartFromTheSave();
    Do("monkey 8000");
    Relaunch();
    Do("monkey 500");
}

TEST_P(EnduranceTest, TheSameSeedPlaysTheSameGame) {
    const auto play = [&] {
        // The lambda runs twice, so the game of the first run is ended before its folder is
        // cleared.
        Kill();
        StartFromTheSave();
        Wait(20);
        Do("monkey 1500");
        return Try("state").value("state", Json());
    };
    const Json first = play();
    EXPECT_EQ(Json::diff(first, play()), Json::array());
}

INSTANTIATE_TEST_SUITE_P(From, EnduranceTest, testing::Values("new", "stocked_store", "full_store"),
                         [](const auto& test) { return test.param; });

using UnwritableFolderTest = BusinessTest;

TEST_F(UnwritableFolderTest, ThePlayerIsToldAndTheGameGoesOnAndSavesOnceItCan) {
    LaunchWith();
    std::filesystem::remove_all(DataFolder());
    // A plain file now has the folder's name, so nothing can be written beneath that path.
    std::ofstream(DataFolder()) << "a file in the folder's place";
    SkipDay();
    Wait(1);
    EXPECT_THAT(ScreenText(), testing::HasSubstr("The game was not saved"));

    std::filesystem::remove(DataFolder());
    Relaunch();
    // The skipped day led from day 1 to day 2, which reaches the disk once the file is out of the
    // way.
    EXPECT_EQ(State()["Progression"]["CurrentDay"], 2);
}

class DamagedSaveTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    /// Replaces about one value in `rarity`, at any depth.
    void Damage(Json& value, unsigned rarity) {
        static const Json kJunk =
            Json::parse(R"([0, -1, 7, 99, 2147483647, -2147483648, 1e30, -0.5, "x", null, true, [], {}])");
        for (Json& child : value) {
            // A replaced child is not entered further. Objects with more than 12 members use a
            // rarity of 12, so about one member in 12 is hit there instead of one in 20.
            if (m_Random() % rarity == 0)
                child = kJunk[m_Random() % kJunk.size()];
            else if (child.is_structured())
                Damage(child, child.size() > 12 && child.is_object() ? 12 : rarity);
        }
    }

    // Seeding with the test's parameter makes the damage of a failing seed repeatable.
    std::mt19937 m_Random{unsigned(GetParam())};
};

TEST_P(DamagedSaveTest, LoadsIntoTheStoreAndPlaysOn) {
    // Damage starts inside the top-level containers, so these themselves stay in place.
    Json save = Fixture("full_store.json");
    for (Json& container : save)
        Damage(container, 20);
    WriteSave(save);
    Launch();
    Wait(20);
    Do("monkey 600");
    Relaunch();
}

// More of them: TILLBROOK_DAMAGED_SAVES=200.
int DamagedSaveCount() {
    // Text that is not a number counts as 0, which leaves no seeds to run.
    return std::getenv("TILLBROOK_DAMAGED_SAVES") ? std::atoi(std::getenv("TILLBROOK_DAMAGED_SAVES")) : 6;
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedSaveTest, testing::Range(0, DamagedSaveCount()));

} // namespace

} // namespace tb
