/*
 * Gets in the way of a restocker who is carrying a box, and checks that the work is finished or
 * given up without losing a unit. Each case launches a game in which product 4 has one place to go
 * and one box to come from. The player waits at the shelf until the box is in the restocker's
 * hands, and then the case's own block runs. The same checks follow for all cases: goods on
 * display, an idle restocker, an unchanged stock and no box left lying about.
 */
#include "customers/staff/EmployeeManager.h"
#include "customers/staff/Restocker.h"
#include "platform/scene/Pool.h"
#include "play/CounterTest.h"
#include "playtest/Walker.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxGenerator.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/furniture/FurniturePlacer.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/inventory/InventoryManager.h"
#include "world/racks/Rack.h"
#include "world/racks/RackManager.h"
#include "world/racks/RackSlot.h"

namespace tb {
namespace {

constexpr Vec3 kFreeFloor{-3, 0, 4.2f};

/// The player gets in the way of a restocker by hand: lifting, packing and putting down pieces.
class BlockedRestocker : public WithCounters<PlayTest> {
protected:
    /// Product 4 is wanted only on a bare label on the second shelf, and one box of it stands on a rack.
    void LaunchWithOneRestocker() {
        Json displays = Fixture("stocked_store.json")["Progression"]["DisplayDatas"];
        // Empties one slot of the first shelf and gives the second a single slot that names
        // product 4 with 0 units, which is a label without goods.
        displays[0]["DisplaySlots"][3] = Json::object();
        displays[1]["DisplaySlots"] = Json::array({{{"Products", {{"4", 0}}}}});
        LaunchStocked({{"Progression", {{"DisplayDatas", displays}}},
                       {"Storage", {{"Purchased", true}}},
                       {"Employees", {{"RestockersData", {1}}}}});
        RackSlot& slot = *RackManager::Instance()->Racks().front()->RackSlots().front();
        const Ref<Box> box = BoxGenerator::Instance()->SpawnBox(IDManager::Instance()->ProductSO(4), {}, {});
        // The box is filled before it goes into the slot, and it is then marked as racked so that
        // box and rack agree.
        box->Setup(4, true);
        slot.AddBox(box->BoxID(), box);
        box->SetRacked(true);
    }

    static Restocker& TheRestocker() { return *EmployeeManager::Instance()->ActiveRestockers().front(); }
    static Display& TheShelf() { return *DisplayManager::Instance()->Displays()[1]; }
    static int OnDisplay() { return InventoryManager::Instance()->Products().At(4); }
    // Counts the units wherever they are, so carrying them from rack to shelf must not change it.
    static int Owned() { return InventoryManager::Instance()->ProductCount(4); }

    void LiftPiece(const Object& piece) {
        Do("goto " + piece.Path());
        Do("aim " + piece.Path());
        // The button has to stay down to lift a piece; a short click, as in PutDown, sets it down.
        Do("key Mouse1 down");
        Wait(1.2f);
        Do("key Mouse1 up");
        // A failed ASSERT leaves this helper alone, and the test itself runs on.
        ASSERT_TRUE(FurniturePlacer::Instance()->CurrentPlacingMode());
    }

    // The player stands at from and looks at spot, where the held piece is to go. The waits let
    // the piece follow the view and the placing finish.
    void PutDown(Vec3 from, Vec3 spot) {
        Walker(Tool()).WalkTo(from);
        Walker(Tool()).LookAt(spot);
        Wait(0.5f);
        Do("key Mouse1");
        Wait(0.5f);
        ASSERT_FALSE(PlayerInteraction::Instance()->InInteraction());
    }
};

TEST_F(BlockedRestocker, AGoalThatIsMovedPackedOrBlockedIsFollowedOrGivenUpWithoutLosingAUnit) {
    const struct {
        const char* what;
        std::function<void()> block;
        // Whether product 4 is still expected to reach the shelf.
        bool fills;
    } cases[] = {
        {"rack moved on the way to it",
         [this] {
             LiftPiece(RackManager::Instance()->Racks().front()->Owner());
             Wait(3);
             PutDown({-9, 0, 5}, {-9, 0, 2.4f});
         },
         true},
        {"shelf held and put down elsewhere",
         [this] {
             LiftPiece(TheShelf().Owner());
             // Long enough for the restocker to come to the shelf's old place and find it gone.
             Wait(15);
             PutDown({-1.5f, 0, 4.2f}, kFreeFloor);
         },
         true},
        {"shelf packed",
         [this] {
             LiftPiece(TheShelf().Owner());
             Do("key C");
             Wait(15);
             Do("key Mouse1");
             Wait(1);
             PutDown({-1.5f, 0, 4.2f}, kFreeFloor);
         },
         false}, // the label went with the packing
        {"plant on its stand point",
         [this] {
             // Read from the label that still wants product 4, so the plant lands just where the
             // restocker would stand. The player puts it there from 2 to the side and 1.5 back.
             const Vec3 stand =
                 DisplayManager::Instance()->GetLabeledEmptyDisplaySlots(4).front()->InteractionPosition();
             LiftPiece(Playtest::Find("Furniture/Plant"));
             PutDown(stand + Vec3(-2, 0, -1.5f), stand);
         },
         true},
    };
    for (const auto& [what, block, fills] : cases) {
        SCOPED_TRACE(what);
        LaunchWithOneRestocker();
        const int owned = Owned();
        Do("goto " + TheShelf().Owner().Path());
        // The block must come in the middle of the job, with a box already taken.
        ASSERT_TRUE(Within(30, [] { return TheRestocker().CarryingBox(); }));
        block();
        // Where nothing should be filled this waits out the whole 60 seconds, so late goods fail
        // too.
        EXPECT_EQ(Within(60, [] { return OnDisplay() > 0; }), fills);
        EXPECT_TRUE(Within(120, [] {
            return TheRestocker().State() == RestockerState::IDLE && !TheRestocker().CarryingBox();
        })) << "the restocker is stuck";
        EXPECT_EQ(Owned(), owned);
        EXPECT_TRUE(State()["Progression"]["BoxDatas"].empty()) << "the box is back on a rack or in the bin";
    }
}

} // namespace
} // namespace tb
