/*
 * Lets restockers refill the shelves from the racks and checks that no unit is lost or counted
 * twice. The tests set the scene by selling units off the shelves and putting boxes on racks
 * directly, then let time run and compare the stock records with what the staff did. A product
 * being worked on is marked as occupied in EmployeeManager, which keeps two restockers off the
 * same job, and the tests also use that mark to see when work starts and ends. The last test
 * checks the rack slots without any staff.
 */
#include "customers/spawning/CustomerManager.h"
#include "customers/staff/EmployeeManager.h"
#include "customers/staff/Restocker.h"
#include "foundation/records/StoreRecords.h"
#include "platform/scene/Pool.h"
#include "play/CounterTest.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxGenerator.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/inventory/InventoryManager.h"
#include "world/products/Product.h"
#include "world/racks/Rack.h"
#include "world/racks/RackManager.h"
#include "world/racks/RackSlot.h"

namespace tb {
namespace {

class Restocking : public WithCounters<PlayTest> {
protected:
    // The restockers come from the save, so they are at work from the launch on, without being
    // hired.
    void LaunchWithRestockers(std::vector<int> ids) {
        LaunchStocked({{"Storage", {{"Purchased", true}}}, {"Employees", {{"RestockersData", ids}}}});
    }

    static EmployeeManager& Staff() { return *EmployeeManager::Instance(); }
    static int OnDisplay(int id) { return InventoryManager::Instance()->Products().At(id); }
    // Counts the units in boxes as well as those on the shelves, so restocking alone must not
    // change it.
    static int Owned(int id) { return InventoryManager::Instance()->ProductCount(id); }
    static Ref<Rack> FirstRack() { return RackManager::Instance()->Racks().front(); }

    static void RackABox(int productID, int slot) { RackABox(productID, *FirstRack()->RackSlots().at(slot)); }

    // Puts a new box of the product into the slot without anyone carrying it. The box needs its
    // product before AddBox, which the slot's own record depends on, and is marked as racked last.
    static void RackABox(int productID, RackSlot& slot) {
        const Ref<Box> box = BoxGenerator::Instance()->SpawnBox(IDManager::Instance()->ProductSO(productID), {}, {});
        box->Setup(productID, true);
        slot.AddBox(box->BoxID(), box);
        box->SetRacked(true);
    }

    // Takes units off the shelves as a sale would, without a customer. The record and the visible
    // product are removed together, one by one, so that the two stay in step. The count runs on
    // across slots and stops early if the shelves are empty.
    static void Sell(int productID, int units) {
        for (const Ref<DisplaySlot>& slot : DisplayManager::Instance()->GetDisplaySlots(productID, true)) {
            for (; units > 0 && slot->HasProduct(); --units) {
                InventoryManager::Instance()->RemoveProductFromDisplay(ItemQuantity::Of(productID, 1));
                Pool::Despawn(slot->TakeProductFromDisplay());
            }
        }
    }

    static void SellOut(int productID) { Sell(productID, OnDisplay(productID)); }
};

TEST_F(Restocking, TwoRestockersRefillDifferentProductsAndLoseNoUnit) {
    LaunchWithRestockers({1, 2});
    for (const int id : {4, 5}) {
        SellOut(id);
        // Product 4 fills slots 0 to 2 and product 5 slots 3 to 5, as 3 * (5 - 4) = 3.
        for (int box = 0; box < 3; ++box)
            RackABox(id, box + 3 * (id - 4));
    }
    // Taken after the boxes are racked, so it covers all the units the restockers can move.
    const int owned = Owned(4) + Owned(5);
    // Both products are taken on at the same time, which shows that the two restockers split the
    // work.
    ASSERT_TRUE(Within(20, [] { return Staff().IsProductOccupied(4) && Staff().IsProductOccupied(5); }));
    ASSERT_TRUE(Within(200, [] {
        return std::ranges::all_of(Staff().ActiveRestockers(), [](const Ref<Restocker>& restocker) {
            return restocker->State() == RestockerState::IDLE;
        });
    }));
    EXPECT_GT(OnDisplay(4), 0);
    EXPECT_GT(OnDisplay(5), 0);
    EXPECT_EQ(Owned(4) + Owned(5), owned);
    // A mark left behind would keep restockers away from the product from then on.
    EXPECT_FALSE(Staff().IsProductOccupied(4) || Staff().IsProductOccupied(5));
    EXPECT_TRUE(State()["Progression"]["BoxDatas"].empty()) << "every box is back on a rack or in the bin";
}

TEST_F(Restocking, TheStaffRunADayByThemselvesAndEveryUnitIsAccountedFor) {
    LaunchStocked({{"Progression", {{"IsStoreOpen", true}, {"CurrentStoreLevel", 13}}},
                   {"Storage", {{"Purchased", true}}},
                   {"Employees", {{"CashiersData", {1}}, {"RestockersData", {1, 2}}}}});
    // One box each of products 4 to 9 goes into slots 0 to 5.
    for (int id = 4; id < 10; ++id)
        RackABox(id, id - 4);
    const auto inStore = [] {
        int units = 0;
        for (const ProductSO* product : IDManager::Instance()->Products())
            units += Owned(product->ID);
        return units;
    };
    int sold = 0;
    // When the income is reported, the paying customer is still first in line, so the cart tells
    // what was sold.
    MoneyManager::Instance()->onMoneyTransition.Connect(&m_Listener, [&](float, MoneyManager::TransitionType type) {
        if (type == MoneyManager::TransitionType::CHECKOUT_INCOME) {
            for (const auto& [id, count] : Counter()->Customers().front()->ShoppingCart().Products)
                sold += count;
        }
    });
    const int before = inStore();

    Wait(500);
    // Units in a cart are neither in the store nor sold yet. New customers are stopped and those
    // inside get 95 seconds to pay, so that the sum below comes out even.
    CustomerManager::Instance()->SetCanSpawnCustomer(false);
    Wait(95);
    EXPECT_TRUE(Counter()->Customers().empty());
    EXPECT_GT(sold, 50);
    EXPECT_EQ(inStore() + sold, before);
}

TEST_F(Restocking, ARestockerFiredOnTheWayWorksAgainWhenRehired) {
    LaunchWithRestockers({1});
    SellOut(4);
    RackABox(4, 0);
    RackABox(4, 1);
    // The shelves are empty, so all units lie in the two boxes and half of them is one box.
    const int perBox = Owned(4) / 2;
    // Firing must release the product at once, or the rehired restocker would find it taken.
    const auto fireAndRehire = [] {
        Staff().FireRestocker(1);
        EXPECT_FALSE(Staff().IsProductOccupied(4));
        Staff().HireRestocker(1, 0);
    };

    ASSERT_TRUE(Within(20, [] { return Staff().IsProductOccupied(4); }));
    fireAndRehire();
    ASSERT_TRUE(Within(30, [] { return Staff().ActiveRestockers().front()->CarryingBox(); }));
    fireAndRehire();
    // The first firing came before a box was picked up and cost nothing. The second came with a
    // box in hand, and that box is gone with the restocker, which leaves one of two.
    EXPECT_EQ(Owned(4), perBox);
    EXPECT_TRUE(Within(60, [] { return OnDisplay(4) > 0; }));
}

TEST_F(Restocking, WithTheRacksFullARestockerKeepsTheBoxAndGoesOnFillingFromIt) {
    LaunchWithRestockers({1});
    // The shelves must start full, because the expected count is worked out below as one more than
    // what is left after a sale.
    for (const Ref<DisplaySlot>& slot : DisplayManager::Instance()->GetDisplaySlots(4, true))
        ASSERT_TRUE(slot->Full());
    Sell(4, 1);
    const Ref<Restocker> restocker = Staff().ActiveRestockers().front();
    // Makes a slot that lacks a single unit count as worth refilling.
    restocker->m_MinFillRateForDisplaySlotsToRestock = 0.99f;
    RackABox(4, 0);
    const int owned = Owned(4), full = OnDisplay(4) + 1;
    ASSERT_TRUE(Within(30, [&] { return restocker->CarryingBox(); }));
    // Done only once the box is in the restocker's hands, so the slot it came from is taken as
    // well. One box of product 5 is enough to close a slot to product 4.
    for (const Ref<Rack>& rack : RackManager::Instance()->Racks()) {
        for (const Ref<RackSlot>& slot : rack->RackSlots())
            RackABox(5, *slot);
    }

    const auto complains = [&] { return RemarkOf(*restocker) == "The racks are full."; };
    ASSERT_TRUE(Within(60, complains));
    EXPECT_EQ(restocker->State(), RestockerState::WAITING_FOR_AVAILABLE_RACK_SLOT);
    EXPECT_EQ(OnDisplay(4), full);
    // The remark is not repeated constantly: after these 6 seconds it stays away for 13 more and
    // returns within the next 7, so 19 to 26 seconds after it was first seen.
    Wait(6);
    EXPECT_FALSE(Within(13, complains));
    EXPECT_TRUE(Within(7, complains));

    Sell(4, 1);
    ASSERT_TRUE(Within(40, [&] { return OnDisplay(4) == full; }));
    // With the shelf full again and no slot free, the box must stay in hand and not be dropped or
    // thrown away.
    Wait(20);
    ASSERT_TRUE(restocker->CarryingBox());

    const Ref<RackSlot> freed = FirstRack()->RackSlots().back();
    freed->TakeBoxFromRack();
    ASSERT_TRUE(Within(30, [&] { return !restocker->CarryingBox(); }));
    EXPECT_EQ(freed->Data()->ProductID, 4);
    // One less for the second sale; the first was made before the count was taken.
    EXPECT_EQ(Owned(4), owned - 1);
    EXPECT_FALSE(Staff().IsProductOccupied(4));
}

TEST_F(Restocking, ARestockerFollowsAShelfThatWasPutDownElsewhere) {
    LaunchWithRestockers({1});
    SellOut(4);
    RackABox(4, 0);
    const Ref<Restocker> restocker = Staff().ActiveRestockers().front();
    ASSERT_TRUE(Within(30, [&] { return restocker->CarryingBox(); }));
    // Gives the restocker a second to set off, so that the shelf moves while the box is on its
    // way.
    Wait(1);
    Object& shelf = DisplayManager::Instance()->GetDisplaySlots(4, false).front()->Display()->Owner();
    shelf.SetPosition({4.5f, 0, 7.6f});
    ASSERT_TRUE(Within(40, [] { return OnDisplay(4) > 0; }));
    // Standing within 2 metres of the shelf's new position shows that the goods were not put in
    // from the old one.
    EXPECT_LT(glm::distance(restocker->Owner().Position(), shelf.Position()), 2);
}

TEST_F(Restocking, ARackThatIsBeingMovedIsLeftAlone) {
    LaunchWithRestockers({1});
    SellOut(4);
    RackABox(4, 0);
    ASSERT_TRUE(Within(20, [] { return Staff().IsProductOccupied(4); }));
    // The rack goes into placing mode after the job is taken but before the box is. The restocker
    // has to give up the job, leave the box and release the product.
    FirstRack()->StartPlacingMode();
    EXPECT_FALSE(Within(20, [] { return Staff().ActiveRestockers().front()->CarryingBox(); }));
    EXPECT_FALSE(Staff().IsProductOccupied(4));
}

TEST_F(Restocking, RackSlotsStackBoxesLastInFirstOutAndAreFoundByWhatTheyHold) {
    LaunchStocked();
    RackManager& racks = *RackManager::Instance();
    const std::vector<Ref<RackSlot>> slots = FirstRack()->RackSlots();
    ASSERT_GE(slots.size(), 2u);
    RackSlot& slot = *slots[0];
    EXPECT_EQ(racks.GetRackSlotThatHasSpaceFor(4), slots[0]); // the first empty one

    RackABox(4, slot);
    // Read after the first box is in, because the capacity depends on the kind of box the slot
    // holds.
    const int capacity = IDManager::Instance()->BoxSO(slot.CurrentBoxID())->GridLayout.boxCount;
    while (int(slot.Boxes().size()) < capacity - 1)
        RackABox(4, slot);
    EXPECT_FALSE(slot.Full());
    RackABox(5, *slots[1]);
    EXPECT_EQ(racks.GetRackSlotThatHasSpaceFor(4), slots[0]); // its own product before an empty slot
    RackABox(4, slot);
    EXPECT_TRUE(slot.Full());
    EXPECT_NE(racks.GetRackSlotThatHasSpaceFor(4), slots[0]);

    // Boxes that are all empty hold no product, so nobody is sent to them.
    for (const Ref<Box>& box : slot.Boxes())
        box->Data()->ProductCount = 0;
    // The boxes are still there, but a slot is searched by units and not by boxes.
    EXPECT_FALSE(slot.HasProduct());
    EXPECT_FALSE(racks.GetRackSlotThatHas(4));

    // A copy, since taking boxes out changes the slot's own list while the loop runs backwards
    // through it.
    const std::vector<Ref<Box>> all = slot.Boxes();
    for (auto box = all.rbegin(); box != all.rend(); ++box)
        EXPECT_EQ(slot.TakeBoxFromRack(), *box);
    EXPECT_FALSE(slot.TakeBoxFromRack());
    EXPECT_EQ(slot.Data()->ProductID, 4); // the label stays
    // An empty slot that kept its label is offered to the same product again.
    EXPECT_EQ(racks.GetRackSlotThatHasSpaceFor(4), slots[0]);

    // Fills slot 0 too, although it is still labelled for product 4, and tops up slot 1, which
    // already holds a box.
    for (const Ref<Rack>& rack : racks.Racks()) {
        for (const Ref<RackSlot>& other : rack->RackSlots()) {
            while (!other->Full())
                RackABox(5, *other);
        }
    }
    EXPECT_FALSE(racks.GetRackSlotThatHasSpaceFor(4)); // every slot is full or holds another product
}

} // namespace
} // namespace tb
