/*
 * Plays sales at the checkout counter as the player would, in cash and by card, and repeats each
 * test per device. A test launches a stocked store, brings a customer to the belt and works the
 * till through CounterClerk or through pressed buttons and keys. What was booked is read from
 * m_Incomes and the saved state, and ExpectPlayerIsFree() tells whether control came back.
 * Counters and singletons are looked up after LaunchStocked(), because they belong to the launched
 * game.
 */
#include "content/checkout/CustomerTuning.h"
#include "customers/checkout/CheckoutBelt.h"
#include "customers/payment/CheckoutDrawer.h"
#include "customers/payment/MoneyCheckOutPanel.h"
#include "customers/payment/MoneyPack.h"
#include "customers/payment/PosTerminal.h"
#include "customers/payment/VisaPanel.h"
#include "management/day/DayCycleManager.h"
#include "management/store/StoreLevelManager.h"
#include "management/store/StoreStatus.h"
#include "management/store/StoreStatusSign.h"
#include "platform/drawing/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "play/CounterTest.h"
#include "world/catalogue/IDManager.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"
#include "world/products/Product.h"
#include "world/screen/GameScene.h"

namespace tb {
namespace {

using testing::ElementsAre;

class Serving : public WithCounters<DevicePlayTest> {
protected:
    static Veltro::GameScene& Screen() { return Veltro::GameScene::Current(); }

    // Being free is spread over several objects, so interaction, camera, walking, panels and
    // buttons are all asked. EXPECT lets one call report each part that was left behind.
    static void ExpectPlayerIsFree() {
        EXPECT_FALSE(PlayerInteraction::Instance()->InInteraction());
        EXPECT_TRUE(PlayerInteraction::Instance()->canRayCast);
        EXPECT_TRUE(FirstPersonController::Instance()->cameraRotation);
        EXPECT_TRUE(FirstPersonController::Instance()->MovementInteraction());
        EXPECT_FALSE(Counter()->m_CheckoutCamera->ActiveSelf());
        EXPECT_FALSE(Screen().moneyCheckOutPanel->IsOpen());
        EXPECT_FALSE(Screen().visaPanel->IsOpen());
        EXPECT_FALSE(Screen().LeaveCheckOutBtn->Owner().ActiveSelf());
        EXPECT_TRUE(Screen().panelMovePlayer->ActiveSelf());
    }
};
INSTANTIATE_ON_EACH_DEVICE(Serving);

TEST_P(Serving, AWholeDayInCashAndByCardMatchesTheBooksToTheCent) {
    LaunchStocked({{"Progression", {{"CurrentStoreLevel", 1}}}});
    const Json before = State()["Progression"];
    const std::string sign = Scenes::FindFirst<StoreStatusSign>()->Owner().Path();
    Do("goto " + sign);
    Do("aim " + sign);
    Do("press " + sign);
    ASSERT_TRUE(StoreStatus::Instance()->IsOpen());
    CounterClerk clerk = Clerk();
    clerk.StepUp();

    // Each total is rounded to whole cents before it is added, so float error can't build up over
    // the day: 7.3f becomes 730.
    int cents = 0, cash = 0, card = 0;
    // The wait ends on a customer or on the end of the day. HasCustomer() is then asked again, so
    // a customer still at the counter is served after the day has ended, and the loop stops when
    // nobody is there.
    while (Within(100, [&] { return clerk.HasCustomer() || DayCycleManager::Instance()->m_EndOfDay(); }) &&
           clerk.HasCustomer()) {
        const CounterClerk::Sale sale = clerk.Serve();
        cents += RoundToInt(sale.total * 100);
        ++(sale.byCard ? card : cash);
    }
    EXPECT_TRUE(DayCycleManager::Instance()->m_EndOfDay());
    EXPECT_GT(cash, 0);
    EXPECT_GT(card, 0);

    const Json after = State()["Progression"];
    EXPECT_EQ(RoundToInt((after["Money"].get<float>() - before["Money"].get<float>()) * 100), cents);
    EXPECT_EQ(RoundToInt(after["DailyStatisticsData"]["CheckoutIncome"].get<float>() * 100), cents);
    EXPECT_EQ(after["CompletedCheckoutCount"], before["CompletedCheckoutCount"].get<int>() + cash + card);
    EXPECT_EQ(after["DailyStatisticsData"]["ShortChangeAmount"], 0);

    Wait(1);
    Do("press Report/Modal/Card/Footer/Solvent/Next Day");
    ExpectPlayerIsFree();
}

TEST_P(Serving, TheChangeGivenDecidesTheIncomeAndThePoints) {
    LaunchStocked({{"Progression", {{"Money", 0}, {"CurrentStoreLevel", 5}, {"CurrentStorePoint", 50}}}});
    // At 100 the penalty is not left to chance, which the exact point count below relies on.
    Counter()->m_PointPenaltyChanceOnLowChange = 100;
    CounterClerk clerk = Clerk();
    ScanUntilOffered(false);
    clerk.TakePayment();
    ASSERT_EQ(Counter()->CorrectChange(), 2.7f);

    Do("press Payment/Cash/Pieces/$20"); // more than was received, and the till is empty
    EXPECT_EQ(Counter()->CollectedChange(), 0);
    EXPECT_TRUE(Counter()->m_NoEnoughMoneyIndicator->ActiveSelf());
    clerk.CountChange(6.25f);
    Do("press Payment/Cash/Actions/Reset");
    EXPECT_EQ(Counter()->CollectedChange(), 0);

    clerk.CountChange(1.34f); // just under half
    // Half of the 2.70 due is 1.35, so 1.34 is refused and the panel stays open with the pieces
    // still counted.
    clerk.HandOverChange();
    EXPECT_TRUE(Screen().moneyCheckOutPanel->IsOpen());
    // 0.16 on top of 1.34 makes 1.50, which passes the half but is still short. Of the 10.00
    // received 8.50 stays, at the cost of points and one entry in ShortChangeAmount.
    clerk.CountChange(0.16f);
    clerk.HandOverChange();
    EXPECT_THAT(m_Incomes, ElementsAre(8.5f));
    EXPECT_EQ(StoreLevelManager::Instance()->CurrentPoint(), 50 - Counter()->m_PointPenaltyOnLowChange);
    EXPECT_EQ(State()["Progression"]["DailyStatisticsData"]["ShortChangeAmount"], 1);

    ScanUntilOffered(false);
    clerk.TakePayment();
    // 15.00 given out of 10.00 books 10 - 15 = -5 as income, so too much change is accepted as a
    // loss.
    clerk.CountChange(15);
    clerk.HandOverChange();
    EXPECT_THAT(m_Incomes, ElementsAre(8.5f, -5.0f));
}

TEST_P(Serving, TheTerminalTakesOnlyTheExactTotal) {
    LaunchStocked();
    ScanUntilOffered(true);
    Clerk().TakePayment();
    const PosTerminal& terminal = *Counter()->m_PosTerminal;
    // The second point and the third decimal are ignored and a leading zero is filled in, so these
    // keys read 0.50.
    for (const char* key : {"Point", "Point", "5", "0", "9"})
        Do(std::string("press Payment/Card/Keys/") + key);
    EXPECT_EQ(terminal.Display(), "0.50");

    // One cent over the 7.30 due is not approved. Delete then turns 7.31 into 7.3, which counts as
    // the exact total.
    Clerk().ChargeCard(7.31f);
    EXPECT_EQ(terminal.Display(), "7.31");
    EXPECT_TRUE(m_Incomes.empty());
    Do("press Payment/Card/Keys/Delete");
    Do("press Payment/Card/Approve");
    EXPECT_THAT(m_Incomes, ElementsAre(7.3f));
    EXPECT_FALSE(Screen().visaPanel->IsOpen());
    EXPECT_TRUE(Screen().LeaveCheckOutBtn->Owner().ActiveSelf());
}

TEST_P(Serving, EveryWayOutFreesThePlayerAndAPaymentResumes) {
    LaunchStocked();
    for (const bool card : {false, true}) {
        ScanUntilOffered(card);
        Clerk().TakePayment();
        const Vec3 stand = PlayerInteraction::Instance()->Owner().Position();
        Do("key W down");
        Wait(0.3f);
        Do("key W up");
        EXPECT_LT(glm::distance(stand, PlayerInteraction::Instance()->Owner().Position()), 0.02f);

        Do("key Escape");
        ExpectPlayerIsFree();
        // A key typed after leaving must not reach the terminal.
        Do("type 5");
        EXPECT_EQ(Counter()->m_PosTerminal->Display(), "00.00");
        Do(IsTouch() ? "device touch" : "device keyboard");
        Wait(0.5f);
        // The customer had already offered payment when the player left, so Serve() has only that
        // to finish, and each round adds one income.
        Clerk().Serve();
    }
    EXPECT_THAT(m_Incomes, ElementsAre(7.3f, 7.3f));

    Do("press Game Screen/Buttons/Leave Checkout");
    ExpectPlayerIsFree();
    SendCustomer();
    ASSERT_TRUE(Within(20, [&] { return Clerk().HasCustomer(); }));
    ExpectPlayerIsFree(); // the counter that was served last does not take the camera back

    Clerk().StepUp();
    Do(IsTouch() ? "press Game Screen/Buttons/Open Close" : "key F");
    ExpectPlayerIsFree();
    EXPECT_EQ(Counter()->CurrentState(), CounterState::CLOSED);
    EXPECT_EQ(State()["Progression"]["CheckoutDatas"][0]["IsOpen"], false);
}

TEST_P(Serving, TheFirstCancelLeavesOnlyTheTerminal) {
    if (IsTouch())
        GTEST_SKIP() << "a finger types on the card panel, whose keys are the terminal's";
    LaunchStocked();
    ScanUntilOffered(true);
    Clerk().TakePayment();
    const Json pressed = Try("press " + Counter()->m_PosTerminal->Owner().Path());
    ASSERT_TRUE(pressed["ok"]) << pressed.dump();
    ASSERT_TRUE(Counter()->PosInteraction());
    // Cancelling goes back one level at a time: first out of the terminal with the card panel
    // still open, then away from the counter.
    Do("key Escape");
    EXPECT_FALSE(Counter()->PosInteraction());
    EXPECT_TRUE(PlayerInteraction::Instance()->InInteraction());
    EXPECT_TRUE(Screen().visaPanel->IsOpen());
    Do("key Escape");
    ExpectPlayerIsFree();
}

TEST_P(Serving, TheDrawerOfAnotherCounterIsNotTheCustomersCash) {
    LaunchStocked();
    ScanUntilOffered(false);
    // The other counter's drawer is put into money interaction so that the press has a live
    // target. The customer's own cash must still be waiting afterwards.
    Counter(1)->m_CheckoutDrawer->SetMoneyInteraction(true);
    Step();
    const Object& slot = Counter(1)->m_CheckoutDrawer->m_MoneySlots.front()->Owner();
    Tool().PressAt(*Camera::Main().WorldToScreen(slot.Position()));
    EXPECT_EQ(Counter()->CurrentState(), CounterState::CUSTOMER_HANDING_CASH);
}

TEST_P(Serving, TheLargestCartFitsTheBeltAndCanBeScannedOnANarrowScreen) {
    m_Options.size = {1024, 768};
    LaunchStocked();
    std::vector<const ProductSO*> kinds = IDManager::Instance()->Products();
    std::ranges::stable_sort(kinds, std::greater(),
                             [](auto* kind) { return kind->ItemGridSize.x * kind->ItemGridSize.y; });
    ItemQuantity cart;
    const int units = CustomerTuning::LargestCart();
    for (int unit = 0; unit < units; ++unit) {
        // With the kinds sorted by grid area, even units take the largest and odd ones the
        // smallest: 5 units would be 3 large and 2 small.
        const int id = kinds[unit % 2 == 0 ? 0 : kinds.size() - 1]->ID;
        ++cart.Products[id];
        cart.ProductPrice[id] = 1.014f; // rounded after every unit, so each counts as 1.01
    }
    SendCustomer(cart);
    ASSERT_TRUE(Within(20, [&] { return Clerk().HasCustomer(); }));
    EXPECT_EQ(int(Counter()->Belt()->Products().size()), units);
    // The last unit is on the belt but hidden at first, so Serve() also has to get at units that
    // show up later.
    EXPECT_FALSE(Counter()->Belt()->Products().back()->Visible());

    Clerk().Serve();
    ASSERT_EQ(m_Incomes.size(), 1u);
    // Ten units would cost 10.10 this way, but 10.14 if rounded once at the end.
    EXPECT_EQ(RoundToInt(m_Incomes[0] * 100), units * 101);
}

} // namespace
} // namespace tb
