/*
 * Checks what hired cashiers do at the counters: who is seated where, how sales go on when a
 * counter is closed, moved or loses its cashier, and what hiring costs. Employees come either from
 * the save passed to LaunchStocked() or from hiring in the running game. An open counter is
 * preferred to a closed one, and a cashier without a counter waits until one asks. Results are
 * read from the saved state, the counters and m_Incomes.
 */
#include "content/checkout/StaffCards.h"
#include "content/ui/Kit.h"
#include "customers/checkout/CheckoutBelt.h"
#include "customers/payment/MoneyPack.h"
#include "customers/staff/CashierItem.h"
#include "customers/staff/EmployeeManager.h"
#include "foundation/records/BusinessRecords.h"
#include "foundation/save/SaveManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "play/CounterTest.h"
#include "playtest/Walker.h"
#include "world/catalogue/IDManager.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/products/Product.h"

namespace tb {
namespace {

using testing::ElementsAre;

class StaffedCounter : public WithCounters<PlayTest> {
protected:
    static EmployeeManager& Staff() { return *EmployeeManager::Instance(); }
};

TEST_F(StaffedCounter, ASavedCashierIsSeatedAndWorksOffALineLongerThanTheQueue) {
    // The repeated 1 and the ids 99 and -4 are dropped on loading, so the state holds [1] and [].
    LaunchStocked({{"Employees", {{"CashiersData", {1, 1, 99}}, {"RestockersData", {-4}}}}});
    EXPECT_EQ(State()["Employees"], Json::parse(R"({"CashiersData": [1], "RestockersData": []})"));
    ASSERT_EQ(Counter()->CashierID(), 1);
    EXPECT_FALSE(Counter(1)->IsOpen());
    const Json count = State()["Progression"]["CompletedCheckoutCount"];

    for (int customer = 0; customer < 7; ++customer)
        SendCustomer();
    // Seven do not fit into the queue, so some wait with the manager and must be let in as it
    // moves.
    EXPECT_FALSE(CheckoutManager::Instance()->m_CustomersAwaiting.empty());
    ASSERT_TRUE(Within(120, [&] { return m_Incomes.size() == 7; }));
    EXPECT_THAT(m_Incomes, testing::Each(7.3f));
    // Sales made by a cashier leave the checkout count as it was.
    EXPECT_EQ(State()["Progression"]["CompletedCheckoutCount"], count);
    EXPECT_EQ(State()["Progression"]["DailyStatisticsData"]["SatisfiedCustomerCount"], 7);
    EXPECT_TRUE(Within(60, [] { return Scenes::FindAll<Customer>().empty(); }));
}

TEST_F(StaffedCounter, ASaleIsBookedOnceWhateverInterruptsIt) {
    LaunchStocked({{"Progression", {{"Money", 5000}}}});
    // Staffs the counter and lets the cashier work for the given time from the customer's arrival.
    // The 1, 2.2 and 3.4 seconds used below fall into different stages of one sale, so they depend
    // on the cashier's pace.
    const auto cashierFor = [&](float seconds) {
        Clerk().Leave();
        Staff().HireCashier(1, 0);
        const Ref<Customer> customer = SendCustomer();
        Within(20, [&] { return customer->InCheckout(); });
        Wait(seconds);
    };
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"walking up", [&] { SendCustomer(), Step(5); }},
        {"scanning", [&] { SendCustomer(), Within(20, [&] { return Clerk().HasCustomer(); }); }},
        {"offering cash", [&] { ScanUntilOffered(false); }},
        {"offering a card", [&] { ScanUntilOffered(true); }},
        {"counting change", [&] { ScanUntilOffered(false), Clerk().TakePayment(), Clerk().CountChange(1.25f); }},
        {"typing", [&] { ScanUntilOffered(true), Clerk().TakePayment(); }},
        {"cashier scanning", [&] { cashierFor(1); }},
        {"cashier offered", [&] { cashierFor(2.2f); }},
        {"cashier paid", [&] { cashierFor(3.4f); }},
    };
    const auto closeAndOpen = [&] {
        Clerk().Leave();
        Counter()->CustomInteract();
        Wait(3);
        Counter()->CustomInteract();
    };
    // Fires a cashier who is there and hires one otherwise, so the player's moments hand over to a
    // cashier and the cashier's moments to the player.
    const auto changeStaff = [&] {
        if (Counter()->HasCashier())
            Staff().FireCashier(1);
        else
            Staff().HireCashier(1, 0);
    };

    for (const auto& [moment, reach] : moments) {
        // Nine moments with two interruptions each make 18 sales in one launched game, so each
        // round has to leave the counter empty and unstaffed for the next.
        for (const bool closing : {true, false}) {
            SCOPED_TRACE(std::string(moment) + (closing ? ", closed" : ", hired or fired"));
            m_Incomes.clear();
            reach();
            closing ? closeAndOpen() : changeStaff();
            ASSERT_TRUE(m_Incomes.empty());

            // Whoever is at the counter now decides how it goes on: a cashier finishes alone, and
            // otherwise the test serves.
            ASSERT_TRUE(Within(40, [&] { return Clerk().HasCustomer() || !m_Incomes.empty(); }));
            if (m_Incomes.empty())
                Clerk().Serve();
            // Leaves time for a second booking to show up.
            Wait(4);
            EXPECT_THAT(m_Incomes, ElementsAre(7.3f));
            EXPECT_TRUE(Counter()->Customers().empty());
            EXPECT_TRUE(Counter()->Owner().GetAllInChildren<Product>().empty());
            EXPECT_TRUE(Scenes::FindAll<MoneyPack>().empty()) << "cash or a card was left behind";
            if (Counter()->HasCashier())
                Staff().FireCashier(1);
        }
    }
}

TEST_F(StaffedCounter, ACounterMovedInMidSaleServesAgainAndTheLastOneCannotBePacked) {
    LaunchStocked({{"Employees", {{"CashiersData", {1}}}}});
    const Json placed = State()["Progression"]["CheckoutDatas"];
    Lift(Counter(1));
    // While a counter is only lifted, the save keeps it at its old place.
    EXPECT_EQ(State()["Progression"]["CheckoutDatas"], placed);
    Do("key C");
    EXPECT_EQ(State()["Progression"]["CheckoutDatas"].size(), 1u);
    EXPECT_EQ(State()["Progression"]["FurnitureBoxDatas"].size(), 1u);
    Do("key Mouse1"); // out of the box again: until it is put down, the save holds the box
    Wait(1);
    EXPECT_EQ(State()["Progression"]["FurnitureBoxDatas"].size(), 1u);
    PutDownAt({3.4f, 0, 5.4f});
    EXPECT_EQ(State()["Progression"]["CheckoutDatas"].size(), 2u);
    EXPECT_EQ(Counter(1)->CurrentState(), CounterState::IDLE);
    EXPECT_TRUE(State()["Progression"]["FurnitureBoxDatas"].empty());
    Lift(Counter(1));
    Do("key C");
    Wait(1);
    Do("key R");
    Wait(2);

    Do("goto " + Counter()->Owner().Path());
    const Ref<Customer> customer = SendCustomer();
    SendCustomer();
    ASSERT_TRUE(Within(20, [&] { return customer->InCheckout(); }));
    Lift(Counter());
    Do("key C");
    // The other counter is packed away, so this is the last one: C does not pack it and it stays
    // in placing mode.
    ASSERT_EQ(Counter()->CurrentState(), CounterState::PLACING);
    PutDownAt({3.4f, 0, 3.4f});
    EXPECT_TRUE(m_Incomes.empty());
    // The cashier is still on duty after the move, and both customers are served at the new place.
    EXPECT_EQ(Counter()->CurrentState(), CounterState::CASHIER);
    EXPECT_NE(State()["Progression"]["CheckoutDatas"][0], placed[0]);
    Wait(40);
    EXPECT_THAT(m_Incomes, ElementsAre(7.3f, 7.3f));
}

TEST_F(StaffedCounter, ACashierSitsAtAClosedCounterOnlyWhenNoOpenOneIsFree) {
    LaunchStocked();
    const Json placed = State()["Progression"]["CheckoutDatas"];
    ASSERT_FALSE(placed[1]["IsOpen"]);
    const Json closedFirst = Json::array({placed[1], placed[0]}); // as after the open one was packed and put back
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved" : "hired");
        Json changes = {{"Progression", {{"CheckoutDatas", closedFirst}}}};
        if (saved)
            changes["Employees"] = {{"CashiersData", {1}}};
        LaunchStocked(changes);
        if (!saved)
            ASSERT_TRUE(Staff().HireCashier(1, 0));
        // The closed counter comes first in the list, so simply taking the first free one would
        // seat the cashier wrongly.
        EXPECT_FALSE(Counter(0)->HasCashier());
        ASSERT_EQ(Counter(1)->CashierID(), 1);

        SendCustomer();
        ASSERT_TRUE(Within(40, [&] { return !m_Incomes.empty(); }));
        EXPECT_THAT(m_Incomes, ElementsAre(7.3f));
        // No open counter is free any more, so the second cashier gets the closed one.
        Staff().HireCashier(2, 0);
        EXPECT_EQ(Counter(0)->CashierID(), 2);
    }
}

TEST_F(StaffedCounter, ASaveWithoutAUsableCounterGetsTheDefaultOnes) {
    // Neither record is accepted, so the default pair takes their place, the first open and the
    // second closed.
    LaunchStocked({{"Progression", {{"CheckoutDatas", {{{"FurnitureID", 1}}, {{"FurnitureID", 4040}}}}}}});
    ASSERT_EQ(CheckoutManager::Instance()->Checkouts().size(), 2u);
    EXPECT_EQ(Counter(0)->CurrentState(), CounterState::IDLE);
    EXPECT_EQ(Counter(1)->CurrentState(), CounterState::CLOSED);
}

TEST_F(StaffedCounter, ACardHiresOnlyWhenItsGoalsAreMetAndTheMoneySuffices) {
    LaunchStocked({{"Progression", {{"Money", 5000}, {"CurrentStoreLevel", 25}, {"CompletedCheckoutCount", 0}}},
                   {"Storage", {{"Purchased", false}}}});
    {
        const BuildScope scope;
        const auto screen = Kit::Screen("Cards", SortingOrder::kModal).Grid(kStaffCardSize, 0);
        screen.Add<FreePointer>();
        BuildStaffCards(screen);
    }
    Step(2);
    EXPECT_FALSE(Try("press Cards/Cashier 1/Hire")["ok"]);
    EXPECT_FALSE(Try("press Cards/Restocker 1/Hire")["ok"]);

    const CashierSO& cashier = *IDManager::Instance()->CashierSO(1);
    // Writing the field tells nobody, so the event is raised by hand to make the card look at its
    // goal again.
    SaveManager::Instance()->Progression->CompletedCheckoutCount = cashier.CheckoutGoalToUnlock;
    CheckoutManager::Instance()->onCheckoutCompleted.Raise();
    MoneyManager::Instance()->SetMoney(0); // unannounced, so the button is still live
    Do("press Cards/Cashier 1/Hire");
    // Though the button reacts, the hire is refused for lack of money and no wage is owed.
    EXPECT_FALSE(Scenes::Find("Cards/Cashier 1")->Get<CashierItem>()->Hired());
    EXPECT_EQ(Staff().DailyWage(), nullptr);

    MoneyManager::Instance()->SetMoney(5000);
    Do("press Cards/Cashier 1/Hire");
    EXPECT_EQ(Counter()->CashierID(), 1);
    EXPECT_EQ(Staff().DailyWage()->Amount, cashier.DailyWage);
    // The card takes the first day's wage along with the hiring cost.
    EXPECT_EQ(MoneyManager::Instance()->Money(), 5000 - cashier.HiringCost - cashier.DailyWage);
    Do("press Cards/Cashier 1/Fire");
    EXPECT_FALSE(Counter()->HasCashier());
    EXPECT_TRUE(State()["Employees"]["CashiersData"].empty());
}

TEST_F(StaffedCounter, ACashierWithoutACounterIsPaidAndWaitsForOneToAsk) {
    LaunchStocked();
    const Json first = State()["Progression"]["CheckoutDatas"][0];
    LaunchStocked({{"Progression", {{"Money", 5000}, {"CheckoutDatas", {first}}}}});
    ASSERT_EQ(CheckoutManager::Instance()->Checkouts().size(), 1u);
    const float wages = IDManager::Instance()->CashierSO(1)->DailyWage + IDManager::Instance()->CashierSO(2)->DailyWage;
    ASSERT_TRUE(Staff().HireCashier(1, 0));
    // The second argument is the price paid here: 0 and 10 turn 5000 into 4990. This cashier finds
    // no counter, yet the daily wage covers both.
    ASSERT_TRUE(Staff().HireCashier(2, 10));
    EXPECT_EQ(MoneyManager::Instance()->Money(), 4990);
    EXPECT_EQ(Counter()->CashierID(), 1);
    EXPECT_EQ(Staff().ActiveCashiers().size(), 1u);
    EXPECT_EQ(Staff().DailyWage()->Amount, wages);

    Staff().FireCashier(2);
    // Cashier 2 had no seat, so there is nobody to despawn, but the save must still drop the id.
    EXPECT_TRUE(Logged("Couldn't find cashier with id: 2 to despawn"));
    EXPECT_THAT(State()["Employees"]["CashiersData"], ElementsAre(1));

    Staff().HireCashier(2, 0);
    Staff().FireCashier(1);
    EXPECT_FALSE(Counter()->HasCashier()); // a counter asks only when it opens or is put down
    // Closing and opening makes the counter ask, and the waiting cashier 2 is seated.
    Counter()->CustomInteract();
    Counter()->CustomInteract();
    EXPECT_EQ(Counter()->CashierID(), 2);
}

} // namespace
} // namespace tb
