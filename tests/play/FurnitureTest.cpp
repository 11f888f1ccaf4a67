#include "platform/scene/Scenes.h"
#include "playtest/Walker.h"
#include "presentation/warnings/WarningSystem.h"
#include "support/PlayTest.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/furniture/FurniturePlacer.h"
#include "world/furniture/FurniturePlacingMode.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/pricing/PriceManager.h"
#include "world/pricing/SettingPriceCanvas.h"

namespace tb {

namespace {

constexpr Vec3 kFreeFloor{-3, 0, 4.2f};

class FurnitureTest : public DevicePlayTest {
protected:
    FurnitureTest() { WriteSave(m_Save); }

    void Face(const std::string& path) {
        Do("goto " + path);
        Do("aim " + path);
    }

    /// By the on-screen button, or by the key that it shows.
    void Act(const std::string& button, const std::string& key, float holdSeconds = 0) {
        if (!IsTouch()) {
            Do("key " + key + " down");
            Wait(holdSeconds);
            Do("key " + key + " up");
            return;
        }
        for (const Json ui = Do("ui"); const Json& control : ui["controls"]) {
            const std::vector<float> rect = control["rect"];
            if (control["path"] == "Game Screen/Buttons/" + button)
                return Tool().PressAt({rect[0] + rect[2] / 2, rect[1] + rect[3] / 2}, holdSeconds);
        }
        throw std::runtime_error("No button shows for " + button);
    }

    void Lift(const std::string& path) {
        Face(path);
        Act("Hold", "Mouse1", 1.2f);
        ASSERT_TRUE(FurniturePlacer::Instance()->CurrentPlacingMode());
    }

    void HoverOver(Vec3 point) {
        Walker(Tool()).WalkTo({-1.5f, 0, 4.2f});
        Walker(Tool()).LookAt(point);
        Wait(0.6f);
    }

    /// Displays, racks, plain pieces and furniture boxes in the save.
    std::array<std::size_t, 4> Pieces() {
        const Json saved = State()["Progression"];
        return {saved["DisplayDatas"].size(), saved["RackDatas"].size(), saved["FurnitureDatas"].size(),
                saved["FurnitureBoxDatas"].size()};
    }

    Json m_Save = Fixture("stocked_store.json");
};

TEST_P(FurnitureTest, APriceIsSetFromItsTagAndCancelClosesTheMenu) {
    Launch();
    const float before = PriceManager::Instance()->SellingPrice(1);
    Face("Displays/Shelf[0]/Slot[0]/Price Tag");
    Act("Set Price", "E");
    Do("press Price Menu/Menu/Card/Control/More");
    Do("press Price Menu/Menu/Card/Control/More");
    Do(IsTouch() ? "press Price Menu/Menu/Card/Done" : "key Escape");
    EXPECT_FALSE(SettingPriceCanvas::Instance()->IsOpen());
    EXPECT_EQ(Do("step 2")["timeScale"], 1);
    Face("Displays/Shelf[1]");

    Relaunch();
    EXPECT_FLOAT_EQ(PriceManager::Instance()->SellingPrice(1), before + 0.02f);
}

TEST_P(FurnitureTest, AStockedShelfMovesWithItsStockButCannotBePacked) {
    Launch();
    const Json before = State()["Progression"]["DisplayDatas"];
    Lift("Displays/Shelf[0]");
    Act("Pack", "C");
    HoverOver({-1.6f, 0, 7.2f}); // the other shelf is there
    Act("Use", "Mouse1");
    EXPECT_TRUE(PlayerInteraction::Instance()->InInteraction());
    EXPECT_EQ(State()["Progression"]["DisplayDatas"], before);

    HoverOver(kFreeFloor);
    Act("Rotate", "Q");
    Wait(0.2f);
    Act("Use", "Mouse1");
    EXPECT_FALSE(PlayerInteraction::Instance()->InInteraction());

    Relaunch();
    const Object& shelf = Playtest::Find("Displays/Shelf[0]");
    EXPECT_LT(glm::distance(shelf.Position(), kFreeFloor), 0.15f);
    EXPECT_NEAR(shelf.EulerAngles().y, 195, 0.1f);
    EXPECT_EQ(State()["Progression"]["DisplayDatas"][0]["DisplaySlots"], before[0]["DisplaySlots"]);
}

TEST_P(FurnitureTest, APackedPieceIsInTheSaveExactlyOnceUntilItIsSold) {
    Launch();
    const auto placed = Pieces();
    auto boxed = placed;
    --boxed[0];
    ++boxed[3];

    Lift("Displays/Fridge[2]");
    Act("Pack", "C");
    EXPECT_EQ(Pieces(), boxed);
    HoverOver(kFreeFloor);
    Act("Use", "Mouse1");
    Wait(1);
    EXPECT_EQ(Pieces(), boxed);
    Act("Use", "Mouse1");
    EXPECT_EQ(Pieces(), placed);

    Lift(DisplayManager::Instance()->Displays().back()->Owner().Path());
    Act("Pack", "C");
    const float money = State()["Progression"]["Money"];
    Act("Sell", "Z", 0.5f);
    EXPECT_EQ(Pieces(), boxed);
    Act("Sell", "Z", 1.5f);
    Relaunch();
    --boxed[3];
    EXPECT_EQ(Pieces(), boxed);
    EXPECT_GT(State()["Progression"]["Money"], money);
}

INSTANTIATE_ON_EACH_DEVICE(FurnitureTest);

using SavedFurnitureTest = PlayTest;

TEST_F(SavedFurnitureTest, DamagedRecordsAreMendedOrSkipped) {
    Json save = Fixture("stocked_store.json");
    Json& displays = save["Progression"]["DisplayDatas"];
    const std::size_t count = displays.size();
    displays[0]["FurnitureID"] = -1;
    displays[0]["DisplaySlots"][0] = {{"Products", {{"1", 999}}}};
    displays[0]["DisplaySlots"][1] = {{"Products", {{"777", 3}}}};
    displays[1]["FurnitureID"] = 404;
    displays[2]["FurnitureID"] = 5; // a rack
    WriteSave(save);
    Launch();

    EXPECT_EQ(DisplayManager::Instance()->Displays().size(), count - 2);
    const auto& slots = DisplayManager::Instance()->Displays()[0]->Slots();
    EXPECT_TRUE(slots[0]->Full());
    EXPECT_LT(slots[0]->ProductCount(), 99);
    EXPECT_EQ(slots[1]->ProductID(), 0);
    EXPECT_TRUE(Logged("Can't spawn furniture with id: 404"));
}

} // namespace

} // namespace tb
