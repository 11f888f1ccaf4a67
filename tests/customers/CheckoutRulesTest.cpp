/*
 * Checks the places in a queue, the cash that a customer hands over and the pick-up gestures, on
 * objects built by hand. The cash test replaces the random source with a fixed draw, so that each
 * way of paying can be chosen.
 */
#include "content/people/Figure.h"
#include "content/people/Gestures.h"
#include "customers/checkout/Queue.h"
#include "customers/payment/CustomerPayment.h"
#include "customers/shopping/CustomerAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/curves/Spline.h"
#include "platform/navigation/NavAgent.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using CheckoutRules = EngineTest;

TEST_F(CheckoutRules, PlacesInALineAreSpreadAlongItsPathAndFaceTheOneInFront) {
    Object& line = Object::Create("Line", {1, 0, 0}, Yaw(90));
    Queue& queue = line.Add<Queue>();
    queue.m_Spline = line.Add<Spline>(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}});
    queue.m_QueueLength = 5;

    // The first place looks the way the line object does, which after a yaw of 90 is right. Place
    // 3 looks back along the path, towards place 2.
    EXPECT_LT(AngleBetween(queue.GetQueuePosition(0)->Rotation * kForward, kRight), 0.1f);
    // Five places on a path of 4 stand 1 apart, and the yaw turns local x into -z, so place 3 is 3
    // away from the start at (1, 0, 0).
    EXPECT_LT(glm::distance(queue.GetQueuePosition(3)->Position, Vec3(1, 0, -3)), 0.01f);
    EXPECT_LT(AngleBetween(queue.GetQueuePosition(3)->Rotation * kForward, kForward), 0.1f);
    EXPECT_FALSE(queue.GetQueuePosition(5));
    EXPECT_FALSE(queue.GetQueuePosition(-1));
    // A single place leaves no interval to divide the path into, and has to be the start.
    queue.m_QueueLength = 1;
    EXPECT_EQ(queue.GetQueuePosition(0)->Position, line.Position());
}

TEST_F(CheckoutRules, CashIsExactOrTheNextMultipleOfANote) {
    // At 13.45, a draw of 0.29 pays the exact sum, 0.4 pays 15 and 0.99 pays 100. A total that is
    // already round still goes up, from 20 to 30, and a total of 0 pays 1 even with a low draw.
    const struct {
        double draw;
        float total, cash;
    } cases[] = {{0.29, 13.45f, 13.45f}, {0.4, 13.45f, 15}, {0.55, 20, 30}, {0.99, 13.45f, 100}, {0.1, 0, 1}};
    for (const auto& [draw, total, cash] : cases) {
        Random::SetSource([draw] { return draw; });
        EXPECT_EQ(CustomerPayment::GenerateRandomPayment(total), cash) << total;
    }
}

TEST_F(CheckoutRules, EveryPickUpRaisesItsEventsAndLeavesTheCustomerStanding) {
    Object& root = Object::Create("Customer");
    Animator& animator = Figure::Add(root, Appearance::OfTownsperson(0)).model.Add<Animator>(Gestures::OfCustomer());
    CustomerAnimator& driver = root.Add<CustomerAnimator>();
    driver.m_Animator = animator;
    driver.m_Agent = root.Add<NavAgent>();
    std::string events;
    // Keeping the first letter of each event checks order and number together: one pick-up reads
    // HRA, two read HRAHRA.
    animator.onEvent.Connect(&driver, [&](const std::string& event) { events += event.front(); });
    const Object& head = *animator.Owner().Find(Figure::kHead);
    const float standing = head.Position().y;

    // The height of 0.6 comes twice, once after a standing pick-up and once after a stooping one.
    for (const auto& [height, stoops] :
         {std::pair{1.6f, false}, {0.6f, true}, {1.0f, false}, {0.1f, true}, {0.6f, true}}) {
        SCOPED_TRACE(height);
        events.clear();
        for (int item = 0; item < 2; ++item) {
            driver.PickUpProductFromDisplay(height);
            Step(60);
            driver.FinishAnimation(false);
        }
        EXPECT_EQ(events, "HRAHRA");
        // FinishAnimation(false) leaves a stooping customer down for the next item;
        // FinishAnimation(true) below brings the head back up.
        EXPECT_EQ(head.Position().y < standing - 0.1f, stoops);
        driver.FinishAnimation(true);
        Step(30);
        EXPECT_NEAR(head.Position().y, standing, 0.001f);
    }
}

} // namespace
} // namespace tb
