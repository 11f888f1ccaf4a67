#include "customers/checkout/Queue.h"
#include "foundation/records/StoreRecords.h"
#include "platform/scene/Scenes.h"
#include "play/CounterTest.h"

namespace tb {
namespace {

class LostCounter : public WithCounters<PlayTest> {
protected:
    /// The head of the first counter's line.
    static Vec3 Head() { return Counter()->m_Queue->GetQueuePosition(0)->Position; }
    static float ToHead(const Customer& customer) { return glm::distance(customer.Owner().Position(), Head()); }

    /// Stands where F and a hold reach the counter, before any customer can get in the way.
    void FaceCounter(int index = 0) {
        Do("goto " + Counter(index)->Owner().Path());
        Do("aim " + Counter(index)->Owner().Path());
    }

    /// Sends a customer from the street to the first counter, even while the second one is open.
    static Ref<Customer> SendToFirst() {
        const Ref<Customer> customer = CustomerGenerator::Instance()->Spawn({-4, 0, 4});
        customer->SetShoppingCart(SmallCart());
        Random::SetSource([] { return 0.0; }); // the first of the free counters
        customer->GoToCheckout();
        Random::Seed(1); // back to the test's own draws
        return customer;
    }

    void PickUp() {
        Do("key Mouse1 down");
        ASSERT_TRUE(Within(2, [] { return Counter()->CurrentState() == CounterState::PLACING; }));
        Do("key Mouse1 up");
    }
};

// A customer takes the second counter when it is open, and else waits until the first one is back.
TEST_F(LostCounter, ACustomerWhoseCounterGoesAwayOnTheWayTakesAnotherOrWaitsForItsReturn) {
    LaunchStocked();
    struct Loss {
        const char* name;
        float lead; // metres that a customer walks between the first input and the counter being gone
        std::function<void()> lose, restore;
    };
    const Loss losses[] = {
        {"closed", 0, [&] { Do("key F"); }, [&] { Do("key F"); }},
        {"lifted", 0.7f, [&] { PickUp(); }, [&] { PutDownAt(Counter()->Data()->Transform.Position); }},
    };
    struct Moment {
        const char* name;
        std::function<bool(const Customer&, float lead)> reached;
    };
    const Moment moments[] = {
        {"far off", [](const Customer& customer, float) { return ToHead(customer) > 6; }},
        {"within 2 m", [](const Customer& customer, float lead) { return ToHead(customer) < 1.5f + lead; }},
        {"at the head of the line", [](const Customer& customer, float) { return customer.InCheckout(); }},
    };

    std::size_t served = 0;
    for (const bool secondOpen : {false, true}) {
        if (secondOpen) {
            FaceCounter(1);
            Do("key F");
            ASSERT_TRUE(Counter(1)->TakesCustomers());
        }
        for (const Loss& loss : losses) {
            for (const Moment& moment : moments) {
                SCOPED_TRACE(std::string(moment.name) + ", " + loss.name + ", second counter " +
                             (secondOpen ? "open" : "closed"));
                FaceCounter();
                const Ref<Customer> customer = SendToFirst();
                ASSERT_EQ(Counter()->Customers(), std::vector{customer});
                ASSERT_TRUE(Within(30, [&] { return moment.reached(*customer, loss.lead); }));
                loss.lose();
                ASSERT_FALSE(Counter()->TakesCustomers());
                const float distance = ToHead(*customer);
                if (std::string_view(moment.name) == "within 2 m")
                    ASSERT_TRUE(distance < 2 && distance > 0.5f) << distance << " m off";

                Wait(15); // time enough to have reached the place it was walking to
                EXPECT_EQ(CheckoutManager::Instance()->m_CustomersAwaiting.size(), secondOpen ? 0u : 1u);
                EXPECT_EQ(customer->InCheckout(), secondOpen);
                loss.restore();
                CounterClerk clerk(Tool(), Counter(secondOpen ? 1 : 0));
                ASSERT_TRUE(Within(60, [&] { return clerk.HasCustomer(); }));
                clerk.Serve();
                clerk.Leave();
                EXPECT_TRUE(Within(60, [] { return Scenes::FindAll<Customer>().empty(); })) << "someone is stuck";
                ASSERT_EQ(m_Incomes.size(), ++served);
            }
        }
    }
    EXPECT_THAT(m_Incomes, testing::Each(7.3f));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

} // namespace
} // namespace tb
