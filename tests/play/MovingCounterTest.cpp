/*
 * Interrupts a sale at seven different moments by moving the counter, and checks that each
 * customer still pays exactly once. For each moment the counter is either carried straight to its
 * new spot or packed into a box first. Afterwards the waiting customers are served by the player
 * or a cashier, and nothing may be left on the counter, in the store or in the line. Hired
 * cashiers and recorded incomes carry over between rounds, so each round clears them.
 */
#include "customers/payment/MoneyPack.h"
#include "customers/staff/EmployeeManager.h"
#include "platform/scene/Scenes.h"
#include "play/CounterTest.h"
#include "playtest/Walker.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/products/Product.h"

namespace tb {
namespace {

class MovingCounter : public WithCounters<PlayTest> {
protected:
    static EmployeeManager& Staff() { return *EmployeeManager::Instance(); }

    /// The open one: a counter that was packed comes back last in the list.
    static Ref<Checkout> Counter() {
        for (const Ref<Checkout>& counter : CheckoutManager::Instance()->Checkouts())
            if (counter->IsOpen())
                return counter;
        return nullptr;
    }
    // Builds a clerk for whichever counter is open now, so shared helpers that ask for one follow
    // the counter after a move.
    CounterClerk Clerk() override { return {Tool(), Counter()}; }
};

TEST_F(MovingCounter, ASaleThatAMoveCutsShortIsBookedOnceAtTheNewSpot) {
    LaunchStocked({{"Progression", {{"Money", 5000}}}});
    // Makes sure the open counter has a cashier, then lets the cashier work on a new customer for
    // the given time: 1 second stops during scanning, 2.2 seconds once payment is offered.
    const auto cashierFor = [&](float seconds) {
        // Packing a counter seats its cashier at the closed one, the only counter left then.
        for (const int id : {1, 2})
            if (!Counter()->HasCashier())
                Staff().HireCashier(id, 0);
        ASSERT_TRUE(Counter()->HasCashier());
        const Ref<Customer> customer = SendCustomer();
        Within(20, [&] { return customer->InCheckout(); });
        Wait(seconds);
    };
    // Each entry brings a sale to the named stage and stops there. The one in line involves two
    // customers, one offering payment and one behind.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"walking up", [&] { SendCustomer(), Step(5); }},
        {"in line", [&] { ScanUntilOffered(false), SendCustomer(), Wait(6); }},
        {"on the belt", [&] { SendCustomer(), Within(20, [&] { return Clerk().HasCustomer(); }); }},
        {"counting change", [&] { ScanUntilOffered(false), Clerk().TakePayment(), Clerk().CountChange(1.25f); }},
        {"typing", [&] { ScanUntilOffered(true), Clerk().TakePayment(), Do("type 3.1"); }},
        {"cashier scanning", [&] { cashierFor(1); }},
        {"cashier offered", [&] { cashierFor(2.2f); }},
    };
    // The spots take turns, so each move ends somewhere other than where the counter last stood.
    const Vec3 spots[] = {{3.5f, 0, 2.6f}, {3.7f, 0, 1.95f}};
    int moved = 0;
    for (const auto& [moment, reach] : moments) {
        for (const bool packed : {false, true}) {
            SCOPED_TRACE(std::string(moment) + (packed ? ", packed" : ", carried"));
            m_Incomes.clear();
            reach();
            // Counted before the move, because this many sales must be booked afterwards.
            const std::size_t waiting = Scenes::FindAll<Customer>().size();
            Clerk().Leave();
            Lift(Counter());
            if (packed) {
                Do("key C");
                Wait(1);
                Do("key Mouse1");
                Wait(1);
            }
            PutDownAt(spots[moved++ % 2]);
            // The move itself must not book the interrupted sale.
            ASSERT_TRUE(m_Incomes.empty());

            for (std::size_t served = 0; served < waiting; ++served) {
                // A cashier may finish a sale without the player, so either a waiting customer or
                // a new income counts as progress. The player serves only if no income has come in
                // for this customer yet.
                ASSERT_TRUE(Within(60, [&] { return Clerk().HasCustomer() || m_Incomes.size() > served; }))
                    << served << " of " << waiting;
                if (m_Incomes.size() == served)
                    Clerk().Serve();
            }
            Clerk().Leave();
            EXPECT_TRUE(Within(60, [] { return Scenes::FindAll<Customer>().empty(); })) << "someone is stuck";
            EXPECT_THAT(m_Incomes, testing::Each(7.3f));
            EXPECT_EQ(m_Incomes.size(), waiting);
            EXPECT_TRUE(Counter()->Customers().empty());
            EXPECT_TRUE(Counter()->Owner().GetAllInChildren<Product>().empty());
            EXPECT_TRUE(Scenes::FindAll<MoneyPack>().empty()) << "cash or a card was left behind";
            // Both are dismissed, since either may have been hired, and the next round must start
            // without a cashier.
            for (const int id : {1, 2})
                Staff().FireCashier(id);
        }
    }
}

} // namespace
} // namespace tb
