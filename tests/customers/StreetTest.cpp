/*
 * Checks walkers and cars in a game launched from a stocked save. Two tests steer a real walker
 * over hand-made nodes: Row links the nodes, and Route records where the walker is sent. The
 * others let time run and compare the positions of walkers, cars, colliders, the player and a box.
 */
#include "customers/street/CarColliders.h"
#include "customers/street/NPC.h"
#include "customers/street/NPCTrafficManager.h"
#include "customers/street/Waypoint.h"
#include "customers/street/WaypointNavigator.h"
#include "platform/scene/Scenes.h"
#include "support/PlayTest.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxGenerator.h"
#include "world/catalogue/IDManager.h"
#include "world/player/FirstPersonController.h"

#include <set>

namespace tb {
namespace {

class Street : public PlayTest {
protected:
    void SetUp() override {
        WriteSave(Fixture("stocked_store.json"));
        Launch();
    }

    static const std::vector<Ref<WaypointNavigator>>& Walkers() { return NPCTrafficManager::Instance()->ActiveNPCs(); }

    /// Unattached nodes in a row, each linked to the next.
    static std::vector<Ref<Waypoint>> Row(int count) {
        std::vector<Ref<Waypoint>> nodes;
        for (int i = 0; i < count; ++i) {
            nodes.emplace_back(Object::Create("Node", {3 * i, 0, -2.5f}).Add<Waypoint>());
            if (i == 0)
                continue;
            // Links run both ways, so a walker can go back along the row. The first node has no
            // previous one and the last no next one, which makes both dead ends.
            nodes[i]->m_PreviousWaypoint = nodes[i - 1];
            nodes[i - 1]->m_NextWaypoint = nodes[i];
        }
        return nodes;
    }

    /// The nodes that a walker who starts forward at the first one is sent to.
    static std::vector<int> Route(const std::vector<Ref<Waypoint>>& nodes, int length) {
        WaypointNavigator& walker = *Walkers().front();
        walker.SetupTravel(nodes.front(), true, 0, 1);
        std::vector<int> route;
        for (; length > 0; --length) {
            // Reporting the arrival directly gives the route without waiting for the walk.
            walker.ReachedWaypoint();
            // The waypoint is turned into its index in the row; one from outside the row would
            // show up as the row's length.
            route.push_back(int(std::ranges::find(nodes, walker.CurrentWaypoint()) - nodes.begin()));
        }
        return route;
    }
};

TEST_F(Street, WalkersTurnAtDeadEndsAndSkipTheIntersectionItself) {
    const auto nodes = Row(5);
    EXPECT_THAT(Route(nodes, 6), testing::ElementsAre(1, 2, 3, 4, 3, 2));

    nodes[2]->m_IsIntersection = true;
    // An exit that leads back is passed over while there is another: coming from 1 the walker goes
    // on to 3, and after the turn at 4 it goes from 3 to 1.
    nodes[2]->m_IntersectionExits = {nodes[1], nodes[3]};
    EXPECT_THAT(Route(nodes, 6), testing::ElementsAre(1, 3, 4, 3, 1, 0));

    // The one exit left is where the walker comes from, so node 2 acts as a dead end: from 1 it
    // turns back to 0, and from there it goes to 1 again.
    nodes[2]->m_IntersectionExits = {nodes[1]};
    EXPECT_THAT(Route(nodes, 3), testing::ElementsAre(1, 0, 1));
}

// Both nodes lie where the walker stands and have no width, so each is reached as soon as it is
// chosen. The target has to stay the first node during SetupTravel and change one frame later.
// Moving on within a single call would not end, as the two nodes lead to each other.
TEST_F(Street, AWalkerWhoCannotLeaveTheSpotTriesOneWaypointAFrame) {
    const auto nodes = Row(2);
    WaypointNavigator& walker = *Walkers().front();
    for (const Ref<Waypoint>& node : nodes) {
        node->Owner().SetPosition({0, 0, -2.5f});
        node->m_Width = 0;
    }
    walker.Get<NPC>()->StopRoutines();
    walker.Owner().SetPosition({0, 0, -2.5f});
    walker.SetupTravel(nodes[0], true, 0, 1);
    EXPECT_EQ(walker.CurrentWaypoint(), nodes[0]);
    Step();
    EXPECT_EQ(walker.CurrentWaypoint(), nodes[1]);
}

TEST_F(Street, PedestriansGoHomeAndNoCarRunsIntoThem) {
    std::set<WaypointNavigator*> crossed;
    bool wentHome = false;
    for (int i = 0; i < 12; ++i)
        NPCTrafficManager::Instance()->SpawnNPC();
    // 240 moments of half a second make two minutes.
    for (int moment = 0; moment < 240; ++moment) {
        const std::size_t before = Walkers().size();
        Wait(0.5f);
        // A falling count means that somebody was removed. An arrival in the same half second can
        // hide that, but one visible drop in the whole run is enough.
        wentHome |= Walkers().size() < before;
        const auto cars = Scenes::Find("Traffic")->GetAllInChildren<CarSpawnListener>();
        for (const auto& walker : Walkers()) {
            const Vec3 at = walker->Owner().Position();
            // A z between -11 and -5 counts as on the road. The set proves at the end that
            // somebody did cross, so the distance check had something to test.
            if (std::abs(at.z + 8) < 3)
                crossed.insert(walker.Get());
            for (const auto& car : cars) {
                // Absolute values in the car's own space cover both sides and both ends at once: a
                // walker 0.8 to the side and 2 ahead fails, one 0.8 to the side and 2.5 ahead
                // passes.
                const Vec3 gap = glm::abs(car->Owner().ToLocal(at));
                ASSERT_TRUE(gap.x > 1 || gap.z > 2.1f) << "at moment " << moment;
            }
        }
    }
    EXPECT_TRUE(wentHome);
    EXPECT_FALSE(crossed.empty());
    EXPECT_LT(Walkers().size(), 16u);
}

TEST_F(Street, ACarWaitsForThePlayerAndItsColliderGoesWithIt) {
    Object& player = FirstPersonController::Instance()->Owner();
    player.SetPosition({-20, 0, -9.75f});
    const Ref<Object> car = Scenes::Find("Traffic/Lane[0]/Car"), collider = Scenes::Find("Traffic/Car Collider[0]");
    Wait(15);
    // The player has not been pushed, and the car stands about 4 short of him, between -25.2 and
    // -22.8.
    EXPECT_NEAR(player.Position().x, -20, 0.01f);
    EXPECT_NEAR(car->Position().x, -24, 1.2f);
    EXPECT_LT(glm::distance(collider->Position(), car->Position()), 0.001f);

    player.SetPosition({-20, 0, -2});
    // The limit on frames keeps the test from hanging if the car stays on the road.
    for (int frame = 0; frame < 3000 && car->ActiveSelf(); ++frame)
        Step();
    EXPECT_FALSE(car->ActiveSelf());
    EXPECT_FALSE(collider->ActiveSelf());
}

TEST_F(Street, ABoxLeftOnTheRoadIsPushedOntoThePavementAndTheCarsDriveOn) {
    const Ref<Box> box =
        BoxGenerator::Instance()->SpawnBox(IDManager::Instance()->Products().front(), {-20, 0.3f, -9.75f}, Quat());
    const Ref<Object> car = Scenes::Find("Traffic/Lane[0]/Car");
    for (int frame = 0; frame < 3600 && car->ActiveSelf(); ++frame)
        Step();
    EXPECT_FALSE(car->ActiveSelf()); // it reached the end of its lane
    // The box began at z -9.75, so it has been moved more than 1.75 sideways.
    EXPECT_LT(box->Owner().Position().z, -11.5f);
}

} // namespace
} // namespace tb
