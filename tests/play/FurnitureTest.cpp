/*
 * Moves, packs, sells, stocks and prices the store's furniture in a launched game and compares the
 * scene with what the save then holds. The device tests act through the player's hands: lift a
 * piece, look at a spot, press a button, then count the records. The later tests feed in saves
 * that are damaged, incomplete or of another shape and check what is mended, skipped or filled in
 * from the scene. A piece must be in the save once at each moment, either as placed furniture or
 * as a box, which is why many tests relaunch in the middle of an action.
 */
#include "world/furniture/Furniture.h"
#include "customers/checkout/Checkout.h"
#include "foundation/helpers/Extensions.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "playtest/Hands.h"
#include "playtest/Walker.h"
#include "presentation/warnings/WarningSystem.h"
#include "support/PlayTest.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/furniture/FurnitureBox.h"
#include "world/furniture/FurniturePlacer.h"
#include "world/furniture/FurniturePlacingMode.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/pricing/PriceManager.h"
#include "world/pricing/PriceTag.h"
#include "world/pricing/SettingPriceCanvas.h"
#include "world/racks/Rack.h"
#include "world/racks/RackManager.h"
#include "world/racks/RackSlot.h"

namespace tb {

namespace {

// A spot where a carried piece can be set down, used wherever a test needs the placing to succeed.
constexpr Vec3 kFreeFloor{-3, 0, 4.2f};

class FurnitureTest : public DevicePlayTest {
protected:
    // m_Save is initialised before this body runs, so a test that just launches gets the stocked
    // store. A test that changes m_Save has to write it again before launching.
    FurnitureTest() { WriteSave(m_Save); }

    void Face(const std::string& path) { Hands(Tool()).Face(Playtest::Find(path)); }
    // With no seconds given the button is tapped. A longer time holds it, as lifting and selling
    // require.
    void Act(std::string_view button, float seconds = 0) { Hands(Tool()).Act(button, seconds); }
    // A placing mode is set for as long as a piece is being carried for placing, whether lifted
    // from the floor or taken out of a box.
    static bool IsMoving() { return bool(FurniturePlacer::Instance()->CurrentPlacingMode()); }

    // A failed ASSERT leaves this helper but not the test that called it, so the steps after a
    // failed lift still run.
    void Lift(const std::string& path) {
        Face(path);
        Act("Hold", 1.2f);
        ASSERT_TRUE(IsMoving());
    }

    // The player looks from one fixed place, so that just the point aimed at varies. The 0.6 s
    // give the carried piece time to follow the view.
    void HoverOver(Vec3 point) {
        Walker(Tool()).WalkTo({-1.5f, 0, 4.2f});
        Walker(Tool()).LookAt(point);
        Wait(0.6f);
    }

    /// Displays, racks, plain pieces and furniture boxes in the save.
    std::array<std::size_t, 4> Pieces() {
        // The counts come from the current state, not from the scene, so they show what a save
        // made now would hold. Packing a display takes one from entry 0 and adds one to entry 3.
        const Json saved = State()["Progression"];
        return {saved["DisplayDatas"].size(), saved["RackDatas"].size(), saved["FurnitureDatas"].size(),
                saved["FurnitureBoxDatas"].size()};
    }

    /// Opens the storage room. Its one rack has a box of product 1 on its first slot and a bare label on its second.
    void AddStorageRoom() {
        // The constructor has already written the save without these entries, hence the second
        // write below.
        m_Save["Storage"] = {{"Purchased", true}, {"StorageLevel", 1}};
        m_Save["Progression"]["RackDatas"] = Json::parse(R"([{
            "FurnitureID": 5, "Transform": {"Position": {"x": -9, "y": 0, "z": 2.2}},
            "RackSlots": [{"RackedBoxDatas": [{"ProductID": 1, "ProductCount": 3}]}, {"ProductID": 2}]}])");
        WriteSave(m_Save);
    }

    Json m_Save = Fixture("stocked_store.json");
};

TEST_P(FurnitureTest, APriceIsSetFromItsTagAndCancelClosesTheMenu) {
    Launch();
    // Two presses of More raise the price by 0.02, a cent each, and that sum has to survive the
    // relaunch.
    const float before = PriceManager::Instance()->SellingPrice(1);
    Face("Displays/Shelf[0]/Slot[0]/Price Tag");
    Act("Set Price");
    Do("press Price Menu/Menu/Card/Control/More");
    Do("press Price Menu/Menu/Card/Control/More");
    Do(IsTouch() ? "press Price Menu/Menu/Card/Done" : "key Escape");
    EXPECT_FALSE(SettingPriceCanvas::Instance()->IsOpen());
    EXPECT_EQ(Do("step 2")["timeScale"], 1);
    Face("Displays/Shelf[1]");

    Relaunch();
    EXPECT_FLOAT_EQ(PriceManager::Instance()->SellingPrice(1), before + 0.02f);
}

TEST_P(FurnitureTest, ThePriceMenuNamesTheProductInThePlayersLanguageAndShowsItsPriceAsMoney) {
    // The price is fixed at 2.50 so that the text below is known. Product 3 is the one in slot 2
    // of the first shelf.
    m_Save["Price"]["PricesSetByPlayer"][2] = {{"ProductID", 3}, {"Price", 2.5}};
    for (const auto& [language, name] : {std::pair(0, "Sliced Bread"), {1, "Pan de molde"}}) {
        SCOPED_TRACE(name);
        m_Save["Quality"]["LanguageSetting"] = language;
        WriteSave(m_Save);
        Launch();
        Face("Displays/Shelf[0]/Slot[2]/Price Tag");
        Act("Set Price");
        ASSERT_TRUE(SettingPriceCanvas::Instance()->IsOpen());
        EXPECT_EQ(Playtest::Find("Price Menu/Menu/Card/Product/Names/Name").Get<Text>()->Value(), name);
        // The cents follow the point inside a size tag. Its number is left open, as just the
        // digits and their order matter here.
        EXPECT_THAT(Playtest::Find("Price Menu/Menu/Card/Price").Get<Text>()->Value(),
                    testing::MatchesRegex("\\$2\\.<size=[0-9.]+>50"));
    }
}

TEST_P(FurnitureTest, AStockedShelfMovesWithItsStockButCannotBePacked) {
    Launch();
    const Json before = State()["Progression"]["DisplayDatas"];
    Lift("Displays/Shelf[0]");
    // Pack must have no effect while there is stock on the shelf. The checks below find the player
    // still moving it.
    Act("Pack");
    HoverOver({-1.6f, 0, 7.2f}); // the other shelf is there
    Act("Use");
    EXPECT_TRUE(PlayerInteraction::Instance()->InInteraction());
    // Until the shelf is set down its record keeps the old place and stock, so a save made now
    // loses nothing.
    EXPECT_EQ(State()["Progression"]["DisplayDatas"], before);

    HoverOver(kFreeFloor);
    Act("Rotate");
    Wait(0.2f);
    Act("Use");
    EXPECT_FALSE(PlayerInteraction::Instance()->InInteraction());

    Relaunch();
    const Object& shelf = Playtest::Find("Displays/Shelf[0]");
    EXPECT_LT(glm::distance(shelf.Position(), kFreeFloor), 0.15f);
    EXPECT_NEAR(shelf.EulerAngles().y, 195, 0.1f);
    // The place and angle have changed, so just the slots are compared with the state before the
    // move.
    EXPECT_EQ(State()["Progression"]["DisplayDatas"][0]["DisplaySlots"], before[0]["DisplaySlots"]);
}

TEST_P(FurnitureTest, APackedPieceIsInTheSaveExactlyOnceUntilItIsSold) {
    Launch();
    const auto placed = Pieces();
    // The expected counts with one display fewer and one furniture box more.
    auto boxed = placed;
    --boxed[0];
    ++boxed[3];

    Lift("Displays/Fridge[2]");
    Act("Pack");
    EXPECT_EQ(Pieces(), boxed);
    HoverOver(kFreeFloor);
    Act("Use");
    Wait(1);
    // The first Use took the fridge out of its box, but until the second one sets it down the save
    // still counts it as a box.
    EXPECT_EQ(Pieces(), boxed);
    Act("Use");
    EXPECT_EQ(Pieces(), placed);

    // The fridge was added again at the end of the list, so the last display is the one that has
    // just been unpacked.
    Lift(DisplayManager::Instance()->Displays().back()->Owner().Path());
    Act("Pack");
    const float money = State()["Progression"]["Money"];
    // Half a second is too short a hold for a sale, so the box must still be there. The 1.5 s hold
    // then sells it.
    Act("Sell", 0.5f);
    EXPECT_EQ(Pieces(), boxed);
    Act("Sell", 1.5f);
    Relaunch();
    --boxed[3];
    // After the sale the piece is neither among the displays nor among the boxes, and the relaunch
    // must not bring either back.
    EXPECT_EQ(Pieces(), boxed);
    EXPECT_GT(State()["Progression"]["Money"], money);
}

TEST_P(FurnitureTest, TheLastPieceOfAKindStaysInItsBoxOrSoldAfterARelaunch) {
    Json onlyShelf = m_Save["Progression"]["DisplayDatas"][0];
    onlyShelf["DisplaySlots"] = Json::array(); // bare, so that it can be packed
    // Each case empties one list completely, which is where a loader could take an empty list for
    // a missing one and put the scene's own pieces back.
    const struct {
        const char* name;
        std::size_t kind; // of `Pieces()`
        Json displays;
        std::string path;
        bool sold;
    } lastPieces[] = {
        {"the only display, sold", 0, Json::array({onlyShelf}), "Displays/Shelf", true},
        {"the only display, in its box", 0, Json::array({onlyShelf}), "Displays/Shelf", false},
        {"the only plant, sold", 2, m_Save["Progression"]["DisplayDatas"], "Furniture/Plant", true},
    };
    for (const auto& [name, kind, displays, path, sold] : lastPieces) {
        SCOPED_TRACE(name);
        m_Save["Progression"]["DisplayDatas"] = displays;
        WriteSave(m_Save);
        Launch();
        auto left = Pieces();
        // The case is pointless unless exactly one piece of the kind is there at the start.
        ASSERT_EQ(left[kind], 1u);
        const float before = State()["Progression"]["Money"];

        Lift(path);
        Act("Pack");
        if (sold)
            Act("Sell", 1.5f);
        const float money = State()["Progression"]["Money"];
        // Money may rise in the cases that sell and must not rise in the one that merely packs.
        EXPECT_EQ(money > before, sold);
        Do("key Space");
        Relaunch();

        left[kind] = 0;
        left[3] = sold ? 0 : 1;
        EXPECT_EQ(Pieces(), left);
        // The scene is counted as well as the save, since a piece that came back by mistake might
        // show up in just one of them.
        EXPECT_EQ(Scenes::FindAll<Display>().size(), left[0]);
        EXPECT_EQ(Scenes::FindAll<Furniture>().size(), left[2]);
        EXPECT_EQ(Scenes::FindAll<FurnitureBox>().size(), left[3]);
        EXPECT_EQ(State()["Progression"]["Money"], money);
    }
}

TEST_P(FurnitureTest, ARelaunchInTheMiddleOfAMoveKeepsEveryPieceOnce) {
    Launch();
    const auto placed = Pieces();
    const Json displays = State()["Progression"]["DisplayDatas"];
    auto boxed = placed;
    --boxed[0];
    ++boxed[3];

    Lift("Displays/Shelf[0]");
    HoverOver(kFreeFloor);
    Act("Rotate");
    // The shelf is still in the player's hands here. The save has it at its old place, so it
    // returns there with its stock.
    Relaunch();
    EXPECT_EQ(Pieces(), placed);
    EXPECT_EQ(State()["Progression"]["DisplayDatas"][0]["DisplaySlots"], displays[0]["DisplaySlots"]);
    EXPECT_EQ(Scenes::FindAll<Display>().size(), placed[0]);

    // Two more moments to be interrupted: the fridge packed in its box, and the fridge taken out
    // again but not yet set down. Both must come back as one box and no display.
    for (const bool unboxed : {false, true}) {
        Kill();
        WriteSave(m_Save);
        Launch();
        Lift("Displays/Fridge[2]");
        Act("Pack");
        if (unboxed) {
            HoverOver(kFreeFloor);
            Act("Use");
            Wait(1);
            ASSERT_TRUE(IsMoving());
        }
        Relaunch();
        EXPECT_EQ(Pieces(), boxed);
        EXPECT_EQ(Scenes::FindAll<Display>().size(), boxed[0]);
        EXPECT_EQ(Scenes::FindAll<FurnitureBox>().size(), boxed[3]);
    }
}

TEST_P(FurnitureTest, ASaleCutShortByAThrowDoesNotSellTheNextBox) {
    Launch();
    Lift("Displays/Fridge[2]");
    Act("Pack");
    HoverOver(kFreeFloor);
    const auto boxed = Pieces();
    // The key goes down and up in separate commands so that the box can be thrown while the sale
    // is still running. The 0.5 s before the throw are too short to complete it.
    Do("key Z down");
    Wait(0.5f);
    Do("key R");
    Do("key Z up");
    // The ring that shows the progress of a hold must be gone together with the box it was for.
    EXPECT_FALSE(Playtest::Find("Game Screen/Aim/Hold Ring/Fill").ActiveSelf());
    Wait(2);

    Face("Furniture Box");
    Act("Use");
    // Had the cut-off hold lived on, it would finish in these two seconds and sell the box just
    // picked up. The Sell prompt and the unchanged counts show that it did not.
    Wait(2);
    EXPECT_TRUE(Hands::Shows("Sell"));
    EXPECT_EQ(Pieces(), boxed);
}

TEST_P(FurnitureTest, ARackAndAPlantComeOutOfTheirBoxesLikeNew) {
    m_Save["Storage"] = {{"Purchased", true}, {"StorageLevel", 1}};
    WriteSave(m_Save);
    Launch();
    const auto placed = Pieces();
    // The number is the piece's entry in Pieces(): 1 for racks, 2 for plain furniture. The spots
    // differ because the rack still stands on the first one when the plant's turn comes.
    for (const auto& [path, kind, spot] :
         {std::tuple{"Racks/Rack[0]", 1, kFreeFloor}, {"Furniture/Plant", 2, Vec3(-2.5f, 0, 2)}}) {
        SCOPED_TRACE(path);
        // This reference is taken before packing and used again after unpacking, so the checks
        // below depend on the very same object coming back.
        const Object& piece = Playtest::Find(path);
        auto boxed = placed;
        --boxed[kind];
        ++boxed[3];
        Lift(path);
        // Lifting alone changes no count. The piece turns into a box when it is packed.
        EXPECT_EQ(Pieces(), placed);
        Act("Pack");
        EXPECT_EQ(Pieces(), boxed);

        Walker(Tool()).GoTo(AimTarget(Vec3(-1.5f, 0, 4.2f)));
        HoverOver(spot);
        Act("Use");
        Wait(1);
        EXPECT_EQ(Pieces(), boxed);
        Act("Use");
        EXPECT_EQ(Pieces(), placed);
        EXPECT_LT(glm::distance(piece.Position(), spot), 0.05f) << "the pool hands out the same one";
        // Scale and material must be back to normal, or a piece that has been through a box would
        // stay shrunken or keep the look it had while being placed.
        EXPECT_EQ(piece.LocalScale(), Vec3(1));
        EXPECT_EQ(piece.Get<MeshRenderer>()->Material(), Material::Default());
    }
    Relaunch();
    EXPECT_EQ(Pieces(), placed);
    // The rack left as Rack[0] and was listed again behind the others, so after the relaunch it is
    // Rack[3].
    EXPECT_LT(glm::distance(Playtest::Find("Racks/Rack[3]").Position(), kFreeFloor), 0.05f);
}

TEST_P(FurnitureTest, ALoadedRackMovesWithItsBoxesButCannotBePacked) {
    AddStorageRoom();
    Launch();
    Lift("Racks/Rack");
    Act("Pack");
    ASSERT_TRUE(IsMoving());
    // While its rack is being carried the box of product 1 must not be found, so that nobody is
    // sent to a slot on the move. Once the rack stands again the slot is offered as before.
    EXPECT_FALSE(RackManager::Instance()->GetRackSlotThatHas(1));
    const Vec3 spot{-9.5f, 0, 6.5f};
    Walker(Tool()).LookAt(spot);
    Wait(0.6f);
    Act("Use");
    ASSERT_FALSE(IsMoving());
    EXPECT_TRUE(RackManager::Instance()->GetRackSlotThatHas(1));

    Face("Racks/Rack/Slot[0]");
    // Takes the box off the rack, so that after the relaunch it is saved as a loose box with its 3
    // products and the rack no longer has product 1.
    Act("Use");
    Relaunch();
    // The rack was saved at z 2.2 and set down near 6.5, so a value above 3 shows that the move
    // was kept.
    EXPECT_GT(Playtest::Find("Racks/Rack").Position().z, 3);
    EXPECT_EQ(State()["Progression"]["BoxDatas"][0]["ProductCount"], 3);
    EXPECT_FALSE(RackManager::Instance()->GetRackSlotThatHas(1));
}

TEST_P(FurnitureTest, OnlyTheLabelOfAnEmptySlotCanBeCleared) {
    // A count of 0 leaves slot 7 with a label for product 40 and no stock, the display's
    // counterpart to the bare label on the rack's second slot.
    m_Save["Progression"]["DisplayDatas"][0]["DisplaySlots"][7] = {{"Products", {{"40", 0}}}};
    AddStorageRoom();
    Launch();
    // The flag tells whether the label has to stay after Use: true for the slots with stock, false
    // for the bare ones.
    const auto labels = {std::pair{"Displays/Shelf[0]/Slot[0]/Label", true},
                         {"Displays/Shelf[0]/Slot[7]/Label", false},
                         {"Racks/Rack/Slot[0]/Label", true},
                         {"Racks/Rack/Slot[1]/Label", false}};
    for (const auto& [path, stays] : labels) {
        Face(path);
        Act("Use");
        EXPECT_EQ(Playtest::Find(path).ActiveSelf(), stays) << path;
    }
    // Clearing a label must also take its product out of the managers' lists, or they would go on
    // naming a product that no slot has.
    EXPECT_FALSE(DisplayManager::Instance()->DisplayedProducts().Contains(40));
    EXPECT_EQ(std::ranges::count(RackManager::Instance()->ProductsInRacks(), 2), 0);

    Relaunch();
    for (const auto& [path, stays] : labels)
        EXPECT_EQ(Playtest::Find(path).ActiveSelf(), stays) << path;
}

TEST_P(FurnitureTest, APieceCannotStandInADoorwayOrBeyondAWall) {
    Launch();
    Lift("Furniture/Plant");
    Walker(Tool()).GoTo(AimTarget(Vec3(-1.5f, 0, 4.2f)));
    Walker(Tool()).WalkTo({-3.8f, 0, 3});
    // A refused Use leaves the plant in the player's hands, so one lift serves for the three
    // spots.
    for (const Vec3& refused : {Vec3(-1.8f, 0, 0.7f), Vec3(-5.3f, 0, 3.4f), Vec3(-7.5f, 0, 1.5f)}) {
        Walker(Tool()).LookAt(refused);
        Wait(0.6f);
        Act("Use");
        ASSERT_TRUE(IsMoving()) << refused.x;
    }
    // Placing the same plant on free floor shows that the refusals were due to the spots and not
    // to a piece that could not be set down at all.
    HoverOver(kFreeFloor);
    Act("Use");
    EXPECT_FALSE(IsMoving());
}

INSTANTIATE_ON_EACH_DEVICE(FurnitureTest);

using SavedFurnitureTest = PlayTest;

TEST_F(SavedFurnitureTest, AStoreWithoutDisplaysOffersNoSlot) {
    Json save = Fixture("stocked_store.json");
    // The list has a record, but one of an unknown kind, so the store ends up with no displays.
    // The random picks must then give nothing instead of choosing from an empty list.
    save["Progression"]["DisplayDatas"] = {{{"FurnitureID", 404}}};
    WriteSave(save);
    Launch();
    EXPECT_FALSE(DisplayManager::Instance()->GetRandomDisplaySlot());
    EXPECT_FALSE(DisplayManager::Instance()->GetRandomFilledDisplay());
}

TEST_F(SavedFurnitureTest, DamagedRecordsAreMendedOrSkipped) {
    Json save = Fixture("stocked_store.json");
    Json& displays = save["Progression"]["DisplayDatas"];
    const std::size_t count = displays.size();
    // The first display has a bad id, too many products in one slot and an unknown product in
    // another. It is mended and kept, whereas the next two displays are skipped, which gives count
    // - 2 below.
    displays[0]["FurnitureID"] = -1;
    displays[0]["DisplaySlots"][0] = {{"Products", {{"1", 999}}}};
    displays[0]["DisplaySlots"][1] = {{"Products", {{"777", 3}}}};
    displays[1]["FurnitureID"] = 404;
    displays[2]["FurnitureID"] = 5; // a rack
    save["Progression"]["FurnitureBoxDatas"] = {{{"FurnitureID", 404}, {"Size", int(BoxSize::_40x26x26)}}};
    WriteSave(save);
    Launch();

    EXPECT_EQ(DisplayManager::Instance()->Displays().size(), count - 2);
    const auto& slots = DisplayManager::Instance()->Displays()[0]->Slots();
    // The 999 products are cut to what the slot can take: it is full, with fewer than 99.
    EXPECT_TRUE(slots[0]->Full());
    EXPECT_LT(slots[0]->ProductCount(), 99);
    // The unknown product 777 is dropped and the slot is left without a product.
    EXPECT_EQ(slots[1]->ProductID(), 0);
    EXPECT_TRUE(State()["Progression"]["FurnitureBoxDatas"].empty());
    EXPECT_TRUE(Logged("Can't spawn furniture with id: 404"));
}

// The scene's own pieces stand only in a store that has no list of that kind: a new game, or an older save.
TEST_F(SavedFurnitureTest, OnlyAStoreWithoutAListOfAKindGetsTheScenesPiecesOfIt) {
    Json withoutDisplays = Fixture("stocked_store.json");
    withoutDisplays["Progression"].erase("DisplayDatas");
    Json withoutRacks = Fixture("full_store.json");
    withoutRacks["Progression"].erase("RackDatas");
    Json damaged = Fixture("stocked_store.json");
    damaged["Progression"]["RackDatas"] = 3;                                // no list: dropped with a log line
    damaged["Progression"]["CheckoutDatas"] = {3, {{"FurnitureID", 4040}}}; // nowhere left to pay
    // Here the four lists are there but empty, and the scene's pieces are still expected. The bare
    // store below also has empty lists but keeps its counters, so its missing displays and plant
    // count as sold.
    Json older = Fixture("stocked_store.json");                             // as older versions saved a new game
    for (const char* list : {"DisplayDatas", "RackDatas", "CheckoutDatas", "FurnitureDatas"})
        older["Progression"][list] = Json::array();
    Json bare = Fixture("full_store.json"); // played, so it has its counters
    bare["Progression"]["DisplayDatas"] = Json::array();
    bare["Progression"]["FurnitureDatas"] = Json::array();
    // The expected counts mix both sources. Without its racks the full store keeps its own 42
    // displays and gets the scene's 4 racks, while the bare store keeps its own 7 racks and gets
    // no displays.
    const struct {
        const char* name;
        std::optional<Json> save;
        bool newGame;                      // from the main menu
        std::array<std::size_t, 4> pieces; // displays, racks, counters, plain pieces
    } starts[] = {
        {"a first launch", std::nullopt, false, {10, 4, 2, 1}},
        {"a save without displays", withoutDisplays, false, {10, 4, 2, 1}},
        {"a save without racks", withoutRacks, false, {42, 4, 2, 1}},
        {"a save whose racks and counters are damaged", damaged, false, {10, 4, 2, 1}},
        {"an older save of a new game", older, false, {10, 4, 2, 1}},
        {"a save whose displays and plant were sold", bare, false, {0, 7, 2, 0}},
        {"a new game after that", bare, true, {10, 4, 2, 1}},
    };
    for (const auto& [name, save, newGame, pieces] : starts) {
        SCOPED_TRACE(name);
        Kill();
        std::filesystem::remove_all(DataFolder() / "saves");
        if (save)
            WriteSave(*save);
        Launch();
        if (newGame) {
            // The last case launches the bare store and starts a new game over it from the main
            // menu, so nothing of the old lists may carry over.
            Do("key Escape");
            Do("press Pause/Menu/Card/Main Menu");
            Wait(1.2f);
            Do("press Main Menu/Card/New Game");
            Do("press Main Menu/Confirm/Card/Buttons/Start");
            Step(2);
            ASSERT_EQ(Scenes::CurrentName(), "Main Scene");
        }
        Json saved = State()["Progression"]; // not const: a list left out reads as null, of size 0
        EXPECT_EQ((std::array{saved["DisplayDatas"].size(), saved["RackDatas"].size(), saved["CheckoutDatas"].size(),
                              saved["FurnitureDatas"].size()}),
                  pieces);
        // The same four counts are taken from the live scene, so a piece that is recorded but not
        // spawned, or spawned but not recorded, is noticed.
        EXPECT_EQ((std::array{Scenes::FindAll<Display>().size(), Scenes::FindAll<Rack>().size(),
                              Scenes::FindAll<Checkout>().size(), Scenes::FindAll<Furniture>().size()}),
                  pieces);
    }
}

// A model may gain or lose slots between versions: each piece keeps exactly one record a slot, whatever the save says.
TEST_F(SavedFurnitureTest, SavedSlotListsAreFittedToTheirModel) {
    Json save = Fixture("stocked_store.json");
    Json& shelfSlots = save["Progression"]["DisplayDatas"][0]["DisplaySlots"];
    // Copied before the list grows, to show later that the surplus was cut from the end and the
    // first slot's stock was left alone.
    const Json firstSlot = shelfSlots[0];
    for (int extra = 0; extra < 40; ++extra)
        shelfSlots.push_back({{"Products", {{"1", 1}}}});
    // The shelf has too many slot records and this rack too few: one record, where the model has
    // more than one slot.
    save["Storage"] = {{"Purchased", true}, {"StorageLevel", 1}};
    save["Progression"]["RackDatas"] = Json::parse(R"([{
        "FurnitureID": 5, "Transform": {"Position": {"x": -9, "y": 0, "z": 2.2}}, "RackSlots": [{"ProductID": 2}]}])");
    WriteSave(save);
    Launch();

    const Ref<Display> shelf = DisplayManager::Instance()->Displays()[0];
    const Ref<Rack> rack = RackManager::Instance()->Racks()[0];
    // The last check reads the second slot, so the test must stop here if the model has just one.
    ASSERT_GT(rack->RackSlots().size(), 1u);
    const Json saved = State()["Progression"];
    EXPECT_EQ(saved["DisplayDatas"][0]["DisplaySlots"].size(), shelf->Slots().size());
    EXPECT_EQ(saved["DisplayDatas"][0]["DisplaySlots"][0]["Products"], firstSlot["Products"]);
    EXPECT_TRUE(Logged("A saved display has"));
    EXPECT_EQ(saved["RackDatas"][0]["RackSlots"].size(), rack->RackSlots().size());
    EXPECT_EQ(rack->RackSlots()[0]->Data()->ProductID, 2);
    // The record added for the missing slot has product id -1, the value of a rack slot without a
    // label, while the saved label in the first slot is kept.
    EXPECT_EQ(rack->RackSlots()[1]->Data()->ProductID, -1);
}

TEST_F(SavedFurnitureTest, ThePriceMenuRoundsHalvesToTheEvenCentAndColoursTheProfit) {
    Json save = Fixture("stocked_store.json");
    // The current cost is 1.00 and the average cost 1.10. They differ so that the checks can tell
    // which of them a figure is based on: the market price uses the first, the colour of the
    // profit the second.
    save["Price"] = {{"Prices", {{{"ProductID", 1}, {"Price", 1.0}}}},
                     {"AverageCosts", {{{"ProductID", 1}, {"Price", 1.1}}}},
                     {"PricesSetByPlayer", Json::array()}};
    WriteSave(save);
    Launch();
    // The market price expected below rests on this rate, so a changed product should fail here
    // and not further down.
    ASSERT_EQ(IDManager::Instance()->ProductSO(1)->OptimumProfitRate, 90);
    const Ref<DisplaySlot> slot = DisplayManager::Instance()->GetDisplaySlots(1, true).front();
    const Ref<PriceTag> tag = slot->m_PriceTag;
    // The player has set no price yet, so the tag shows a dash in place of an amount.
    EXPECT_EQ(tag->m_PriceText->Value(), "$-");

    SettingPriceCanvas& menu = *SettingPriceCanvas::Instance();
    Slider& slider = *menu.m_PriceSliderPriceInput;
    menu.OpenMenu(tag);
    EXPECT_EQ(menu.m_MarketPriceText->Value(), "1.9"); // the cost of 1.00 and 90 % of it
    EXPECT_FLOAT_EQ(slider.MinValue(), 0.8f);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 3.81f);
    EXPECT_EQ(menu.m_PriceText->Value(), Extensions::ToMoneyText(1, menu.m_PriceText->FontSize())); // at its cost
    // The menu opens at 1.00, which is below the average cost of 1.10 and so counts as a loss.
    EXPECT_EQ(menu.m_ProfitText->Color(), menu.m_LossColor);

    // The halves 1.125 and 1.375 are exact in binary, so they are true ties: 112.5 cents go down
    // to 112 and 137.5 up to 138, the even neighbour in both cases. A price of 1.10 equals the
    // average cost and shows white, and 1.09 is already a loss.
    const struct {
        float slid, stored;
        Color profit;
    } cases[] = {{1.2345f, 1.23f, menu.m_ProfitColor},
                 {1.125f, 1.12f, menu.m_ProfitColor},
                 {1.375f, 1.38f, menu.m_ProfitColor},
                 {1.1f, 1.1f, kWhite},
                 {1.09f, 1.09f, menu.m_LossColor}};
    for (const auto& [slid, stored, profit] : cases) {
        SCOPED_TRACE(slid);
        // Moving the slider stores the price at once, and the slider itself then jumps to the
        // rounded value, so that what it shows and what is stored agree.
        slider.SetValue(slid);
        EXPECT_FLOAT_EQ(PriceManager::Instance()->SellingPrice(1), stored);
        EXPECT_FLOAT_EQ(slider.Value(), stored);
        EXPECT_EQ(menu.m_ProfitText->Color(), profit);
    }
    // The tag on the shelf follows the last price tried, 1.09, while the menu is still open.
    EXPECT_EQ(tag->m_PriceText->Value(), Extensions::ToMoneyText(1.09f, tag->m_PriceText->FontSize()));
    menu.CloseMenu();
    EXPECT_FALSE(menu.IsOpen());
}

} // namespace

} // namespace tb
