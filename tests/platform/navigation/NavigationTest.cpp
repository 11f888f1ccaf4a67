/*
 * Sends walkers across a flat ground with box obstacles and checks that they avoid the boxes, each
 * other's way and endless walking. Walker() sets the destination at once and remembers the agent,
 * and AllArrive() steps frames until none of the remembered agents is walking or the time is up.
 */
#include "platform/navigation/NavigationSystem.h"
#include "support/EngineTest.h"

namespace tb {

namespace {

class NavigationTest : public EngineTest {
protected:
    NavigationTest() { Object::Create("ground").Add<NavSurface>(Vec3(20, 0, 20)); }

    static Object& Obstacle(Vec3 center, Vec3 size) {
        return Object::Create("shelf", center).Add<NavObstacle>(size).Owner();
    }

    NavAgent& Walker(Vec3 from, Vec3 to) {
        NavAgent& agent = Object::Create("walker", from).Add<NavAgent>();
        agent.SetDestination(to);
        m_Walkers.push_back(&agent);
        return agent;
    }

    bool AllArrive(float seconds) {
        // With no walkers this is true at once.
        return Tool().StepUntil([&] { return std::ranges::none_of(m_Walkers, &NavAgent::IsWalking); }, seconds);
    }

    std::vector<NavAgent*> m_Walkers;
};

TEST_F(NavigationTest, EightWalkersCrossANarrowAisleFromBothEnds) {
    // The inner faces are at x = -0.47 and 0.53, which leaves an aisle 1 wide and 6 long, slightly
    // off the centre.
    Obstacle({-5.47f, 1, 0}, {10, 2, 6});
    Obstacle({5.53f, 1, 0}, {10, 2, 6});
    for (int i = 0; i < 8; ++i) {
        // i / 2 is an integer division, so walkers come in pairs at x = -1.5 to 1.5, one at each
        // end. Each goal is the start mirrored through the origin.
        const Vec3 from(float(i / 2) - 1.5f, 0, i % 2 ? 5 : -5);
        Walker(from, -from);
    }
    const Referable watcher;
    Tool().onFrame.Connect(&watcher, [&] {
        for (const NavAgent* walker : m_Walkers) {
            const Vec3 at = walker->Owner().Position();
            // Leaves just this callback when it fails; the test itself goes on stepping.
            ASSERT_TRUE(std::abs(at.z) > 3 || std::abs(at.x) < 0.35f) << at.x << ' ' << at.z;
        }
    });
    EXPECT_TRUE(AllArrive(10));
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(m_Walkers[i]->Owner().Position().z, i % 2 ? -5 : 5, 0.1f);
        EXPECT_EQ(m_Walkers[i]->Velocity(), Vec3(0));
    }
}

TEST_F(NavigationTest, AWalkerGoesRoundAShelfPutInItsWay) {
    const NavAgent& walker = Walker({0, 0, -6}, {0, 0, 6});
    Wait(1);
    // Put down when the walker is already on its way, so the path has to be found anew.
    Obstacle({0, 1, 0}, {4, 2, 0.02f});
    ASSERT_TRUE(Tool().StepUntil([&] { return walker.Owner().Position().z > 0; }, 10));
    EXPECT_GT(std::abs(walker.Owner().Position().x), 2.2f);
    EXPECT_TRUE(AllArrive(10));
}

TEST_F(NavigationTest, WalkersArriveWhenGoalOrStartIsBlocked) {
    Obstacle({0, 1, 0}, {2, 2, 2});
    Obstacle({0, 1, 5}, {30, 2, 0.2f});
    const NavAgent& intoShelf = Walker({-5, 0, 0}, {-0.5f, 0, 0});
    const NavAgent& pastWall = Walker({5, 0, 0}, {5, 0, 8});
    const NavAgent& outOfShelf = Walker({0.2f, 0, 0}, {0, 0, -5});
    // The goal lay inside the shelf and moves out past its face at -1, by about 0.35.
    EXPECT_NEAR(intoShelf.Destination().x, -1.35f, 0.15f);
    // The wall is wider than the ground, so there is no way round, and the goal moves to the near
    // side, about 0.35 before the face at 4.9.
    EXPECT_NEAR(pastWall.Destination().z, 4.55f, 0.15f);
    EXPECT_TRUE(AllArrive(8));
    EXPECT_NEAR(outOfShelf.Owner().Position().z, -5, 0.1f);
}

} // namespace

} // namespace tb
