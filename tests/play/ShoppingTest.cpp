/*
 * Follows customers from the door to the belt: how a shopping list is made, what is taken or
 * refused at the shelves, how people get round furniture and each other, and when the spawner lets
 * them in. Tests steer chance by replacing the customer strategies or the random source, then
 * compare the units on display, the carts, the daily statistics and the incomes. Strategies and a
 * fixed random source are set before StartShopping(), since the list can be read right after it.
 */
#include "customers/shopping/CustomerSpeech.h"
#include "customers/spawning/CustomerManager.h"
#include "customers/spawning/CustomerStrategiesManager.h"
#include "management/day/DayCycleManager.h"
#include "management/store/StoreStatus.h"
#include "platform/scene/Scenes.h"
#include "play/CounterTest.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/inventory/InventoryManager.h"
#include "world/pricing/PriceManager.h"

namespace tb {
namespace {

class Shopping : public WithCounters<PlayTest> {
protected:
    /// A shopper inside the door, whose list is one kind of the products on display.
    static Ref<Customer> SendShopper() {
        // This replaces the manager's whole list of strategies, so it also holds for customers
        // that come later in the test.
        CustomerStrategiesManager::Instance()->m_CustomerStrategies = {{100, 0, 0, 1, 3, {}}};
        const Ref<Customer> customer = CustomerGenerator::Instance()->Spawn({-1.5f, 0, 2});
        customer->StartShopping();
        return customer;
    }

    static int UnitsOnDisplay() {
        int units = 0;
        for (const auto& [id, count] : InventoryManager::Instance()->Products())
            units += count;
        return units;
    }

    Json Statistics() { return State()["Progression"]["DailyStatisticsData"]; }
};

TEST_F(Shopping, AListTakesItsSharesRoundedTowardsWhatIsOnDisplay) {
    LaunchStocked();
    CustomerStrategiesManager::Instance()->m_CustomerStrategies = {{50, 30, 20, 3, 4, {40, 50}}};
    // A draw of 0.99 lands near the top of its range, so the list is the same in each run and both
    // counts come out as 4.
    Random::SetSource([] { return 0.99; });
    const ItemQuantity list = CustomerManager::Instance()->CreateShoppingList();
    ASSERT_EQ(list.Products.size(), 2u);
    for (const auto& [id, count] : list.Products) {
        EXPECT_TRUE(InventoryManager::Instance()->IsProductDisplayed(id));
        EXPECT_EQ(count, 4);
    }
}

TEST_F(Shopping, WhatLeavesTheShelvesArrivesOnTheBelt) {
    LaunchStocked();
    const int before = UnitsOnDisplay();
    std::vector<Ref<Customer>> shoppers{SendShopper(), SendShopper(), SendShopper(), SendShopper()};
    Wait(45);
    int inCarts = 0;
    // Only carts of customers at the counter are added, and FirstItemCount() is enough because
    // each list holds one kind. The sum matches the shelves only if nobody else still holds goods,
    // which is what the long wait is for.
    for (const Ref<Customer>& customer : Counter()->Customers())
        inCarts += customer->ShoppingCart().FirstItemCount();
    EXPECT_GT(inCarts, 0);
    EXPECT_EQ(UnitsOnDisplay(), before - inCarts);
    EXPECT_EQ(Counter()->CurrentState(), CounterState::SCANNING);
}

TEST_F(Shopping, AnOverpricedProductIsRefusedAloud) {
    LaunchStocked({{"Progression", {{"CurrentStoreLevel", 5}, {"CurrentStorePoint", 50}}}});
    for (const int id : InventoryManager::Instance()->DisplayedProducts())
        PriceManager::Instance()->PriceSet({id, 900});
    const Ref<Customer> customer = SendShopper();
    ASSERT_TRUE(Within(30, [&] { return bool(customer->Owner().GetInChildren<CustomerSpeech>()); }));
    // The shopper is gone when it stops running, and the penalty below is read through the Ref
    // that the test still holds.
    ASSERT_TRUE(Within(60, [&] { return !customer->IsRunning(); }));
    EXPECT_EQ(Statistics()["ExpensiveProducts"], 1);
    EXPECT_EQ(Statistics()["CouldntFindProduct"], 0);
    EXPECT_EQ(Statistics()["SatisfiedCustomerCount"], 0);
    EXPECT_EQ(State()["Progression"]["CurrentStorePoint"], 50 - customer->m_StorePointPenalty);
}

TEST_F(Shopping, OnlyAPriceThatRoseSinceTheFirstPickIsRefused) {
    LaunchStocked();
    // A rise below a cent or a fall is accepted, and a rise of a full cent is refused.
    const std::pair<float, bool> cases[] = {{0.004f, false}, {-0.5f, false}, {0.01f, true}};
    for (const auto& [rise, refused] : cases) {
        SCOPED_TRACE(rise);
        const Ref<Customer> customer = SendShopper();
        const int id = customer->ShoppingList().FirstItemID();
        ItemQuantity cart = ItemQuantity::Of(id, 1);
        // The cart is given one unit at an earlier price, the current one less the rise, as if the
        // first pick had already happened.
        cart.ProductPrice[id] = PriceManager::Instance()->SellingPrice(id) - rise;
        customer->SetShoppingCart(cart);
        ASSERT_TRUE(Within(40, [&] { return customer->ShoppingList().Products.empty(); }));
        EXPECT_EQ(RemarkOf(*customer), refused ? "Hey, the price just changed!" : "");
        // A refusal leaves just the one unit that was put in; otherwise more were added. Either
        // way the cart keeps the price of the first pick.
        EXPECT_EQ(customer->ShoppingCart().FirstItemCount() == 1, refused);
        EXPECT_EQ(customer->ShoppingCart().ProductPrice.At(id), cart.ProductPrice[id]);
        // The statistic adds up over the cases, so this holds only while the refused case comes
        // last.
        EXPECT_EQ(Statistics()["ExpensiveProducts"], int(refused));
    }
}

TEST_F(Shopping, FurnitureOnTheirGoalsAndInTheirWayHoldsNobodyUp) {
    Json displays = Fixture("stocked_store.json")["Progression"]["DisplayDatas"];
    // Copies the first saved display with all it holds and changes only the position.
    const auto addShelf = [&](float x, float z) {
        Json shelf = displays[0];
        shelf["Transform"]["Position"] = {{"x", x}, {"y", 0}, {"z", z}};
        displays.push_back(shelf);
    };
    addShelf(3.9f, 2.67f);  // on the head of the line
    addShelf(-2.3f, 0.45f); // across half of the entrance
    addShelf(-2.9f, 6.4f);  // in front of a shelf, leaving a slit
    addShelf(0.9f, 8.75f);  // against the doors of the fridges
    LaunchStocked({{"Progression", {{"DisplayDatas", displays}, {"IsStoreOpen", true}, {"CurrentStoreLevel", 13}}},
                   {"Employees", {{"CashiersData", {1}}}}});
    // Stops further arrivals so that the number of customers stays fixed once they are counted;
    // SpawnCustomer() still works when called directly.
    CustomerManager::Instance()->SetCanSpawnCustomer(false);
    for (int customer = 0; customer < 10; ++customer)
        CustomerManager::Instance()->SpawnCustomer();
    const std::size_t customers = Scenes::FindAll<Customer>().size();
    ASSERT_TRUE(
        Within(300, [] { return CustomerGenerator::Instance()->Owner().GetInChildren<Customer>() == nullptr; }));
    EXPECT_EQ(Statistics()["TotalCustomerCount"], customers);
    // Everyone has left by now, and at least five sales show that they did not all just give up.
    EXPECT_GE(m_Incomes.size(), 5u);
}

TEST_F(Shopping, WithoutDisplaysAShopperLeavesAndAPayerWaitsInPlace) {
    LaunchStocked();
    // Iterates over a copy, because the manager's own list may change as displays despawn.
    for (const Ref<Display>& display : std::vector(DisplayManager::Instance()->Displays()))
        display->Despawn();
    // CustomInteract() closes the open counter here and opens it again below, so the payer has to
    // wait in between.
    Counter()->CustomInteract();
    const Ref<Customer> shopper = SendShopper();
    const Ref<Customer> payer = SendCustomer();
    ASSERT_TRUE(Within(60, [&] { return !shopper->IsRunning(); }));
    Counter()->CustomInteract();
    EXPECT_TRUE(Within(20, [&] { return payer->InCheckout(); }));
}

TEST_F(Shopping, AShelfThatIsLiftedUnderAShoppersHandLosesNoUnit) {
    LaunchStocked();
    const int before = UnitsOnDisplay();
    const Ref<Customer> customer = SendShopper();
    // The animation marks the moment of reaching for a unit, and the cart already names the
    // product then.
    ASSERT_TRUE(Within(30, [&] { return customer->IsPlayingAnimation(); }));
    const int id = customer->ShoppingCart().FirstItemID();
    const Ref<Display> display = DisplayManager::Instance()->GetDisplaySlots(id, false).front()->Display();
    display->StartPlacingMode();
    ASSERT_TRUE(Within(60, [&] { return customer->InCheckout(); }));
    EXPECT_EQ(UnitsOnDisplay(), before - customer->ShoppingCart().FirstItemCount());
}

TEST_F(Shopping, AShopperOnTheWayToALiftedShelfTakesNothingFromIt) {
    LaunchStocked();
    Random::SetSource([] { return 0.0; }); // the first product on display, which stands on one shelf only
    const Ref<Customer> customer = SendShopper();
    // The fixed source was needed only for the list; seeding ends its hold on later draws.
    Random::Seed(1);
    const int id = customer->ShoppingList().FirstItemID();
    const auto slots = DisplayManager::Instance()->GetDisplaySlots(id, true);
    ASSERT_FALSE(slots.empty());
    const Ref<Display> display = slots.front()->Display();
    // If the product also stood elsewhere, the shopper could rightly fetch it there and the test
    // would prove nothing.
    ASSERT_TRUE(std::ranges::all_of(slots, [&](const auto& slot) { return slot->Display() == display; }));
    const auto units = [&] {
        int count = 0;
        for (const Ref<DisplaySlot>& slot : display->Slots())
            count += slot->ProductCount();
        return count;
    };
    const int before = units();

    // One step lets the shopper set out before the shelf is lifted.
    Step();
    display->StartPlacingMode();
    Wait(40);
    EXPECT_EQ(units(), before);
    EXPECT_EQ(customer->ShoppingCart().Products.ValueOr(id, 0), 0);
}

TEST_F(Shopping, CustomersTurnBackAtAClosedDoorAndCountForNothing) {
    LaunchStocked();
    CustomerManager::Instance()->SetCanSpawnCustomer(true);
    // Allowing it twice brings one customer, since the second call adds nobody. Spawning is then
    // switched off so that the scene can empty.
    CustomerManager::Instance()->SetCanSpawnCustomer(true);
    ASSERT_EQ(Scenes::FindAll<Customer>().size(), 1u);
    CustomerManager::Instance()->SetCanSpawnCustomer(false);
    EXPECT_TRUE(Within(60, [] { return Scenes::FindAll<Customer>().empty(); }));
    EXPECT_EQ(Statistics()["TotalCustomerCount"], 0);
}

TEST_F(Shopping, SpawningEndsAtTheLastHourAndABrokeStoreGetsOneCustomerAnHour) {
    constexpr float kLastHour = 12 * 60 * 60; // 8 PM, in game seconds since the store's morning
    for (const float money : {20.0f, -1.0f}) {
        SCOPED_TRACE(money);
        // Starts at 43200 - 60 = 43140, so the last hour strikes within the short wait below.
        LaunchStocked({{"Progression", {{"IsStoreOpen", true}, {"Money", money}, {"CurrentTime", kLastHour - 60}}}});
        CustomerManager& spawning = *CustomerManager::Instance();
        ASSERT_TRUE(spawning.CanSpawnCustomer());
        const long passes = TimesLogged("sinh khach");
        const std::size_t before = Scenes::FindAll<Customer>().size();
        ASSERT_TRUE(Within(3, [&] { return !spawning.CanSpawnCustomer(); }));
        // With 20.00 nobody is added, and with -1.00 just one.
        EXPECT_EQ(Scenes::FindAll<Customer>().size(), before + (money <= 0 ? 1 : 0));

        // Asked again after the last hour, spawning only notes it, and the next hour clears it.
        spawning.SetCanSpawnCustomer(true);
        Wait(30);
        EXPECT_EQ(TimesLogged("sinh khach"), passes);
        EXPECT_TRUE(spawning.CanSpawnCustomer());
        std::size_t beforeNine = 0;
        ASSERT_TRUE(Within(30, [&] {
            if (DayCycleManager::Instance()->IsDayFinished())
                return true;
            // Keeps the count of the last poll before the day finished, for the comparison at
            // nine.
            beforeNine = Scenes::FindAll<Customer>().size();
            return false;
        }));
        EXPECT_FALSE(spawning.CanSpawnCustomer());
        EXPECT_EQ(TimesLogged("sinh khach"), passes);
        EXPECT_EQ(Scenes::FindAll<Customer>().size(), beforeNine + (money <= 0 ? 1 : 0));
    }
}

TEST_F(Shopping, ShoppersAtOneSlotStandSideBySide) {
    LaunchStocked();
    for (const int id : InventoryManager::Instance()->DisplayedProducts())
        PriceManager::Instance()->PriceSet({id, 0.01f}); // below cost, so nobody refuses
    CustomerStrategiesManager::Instance()->m_CustomerStrategies = {{100, 0, 0, 1, 3, {}}};
    Random::SetSource([] { return 0.99; }); // the same product, slot and stand point for everyone
    std::vector<Ref<Customer>> shoppers;
    for (int i = 0; i < 4; ++i) {
        // Starts at x = -1.5, -0.7, 0.1 and 0.9, apart from each other, so that a small distance
        // can only come from the shelf.
        shoppers.push_back(CustomerGenerator::Instance()->Spawn({-1.5f + 0.8f * float(i), 0, 2}));
        shoppers.back()->StartShopping();
    }
    float closest = 100;
    int together = 0;
    Within(40, [&] {
        for (const Ref<Customer>& a : shoppers) {
            for (const Ref<Customer>& b : shoppers) {
                if (a == b || !a->IsPlayingAnimation() || !b->IsPlayingAnimation())
                    continue;
                ++together;
                closest = std::min(closest, glm::distance(a->Owner().Position(), b->Owner().Position()));
            }
        }
        // Returning false keeps Within() sampling for the whole time. Each pair is met twice, as
        // (a, b) and (b, a), which does not matter since together is only checked for being above
        // zero.
        return false;
    });
    Random::Seed(1);
    EXPECT_GT(together, 0);
    EXPECT_GE(closest, 0.55f);
}

} // namespace
} // namespace tb
