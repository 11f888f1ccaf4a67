/*
 * Tries the physics with small scenes on one floor: a walking capsule, crates that stack, overlap
 * and fly, rays with masks, and triggers. Helper components act from inside the frame, where they
 * read keys or note overlaps, while the tests place the objects, let time pass and compare
 * positions with values worked out from the sizes. The floor's top is at y = 0, so a crate or
 * player at rest on it has a height near 0.
 */
#include "platform/physics/Physics.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using testing::ElementsAre;

class Walker final : public Component {
    void Update() override {
        const Vec2 move = Input::Action("Move").Value() * 6.0f;
        // The steady pull downwards keeps the capsule pressed to the floor, which the grounded
        // check relies on.
        Get<CharacterController>()->Move(Vec3(move.x, -2, move.y) * Time::Delta());
    }
};

/// Takes away whatever a ray along +z at ankle height hits, when the use button is pressed.
class Taker final : public Component {
    void Update() override {
        if (!Input::WasPressed(Key::Mouse1))
            return;
        // The mask leaves the floor and other blocks out, so the ray can only hit something on the
        // box layer.
        if (const auto hit = Physics::Raycast({{0, 0.1f, -2}, kForward}, 5, Layer::Box))
            hit->collider->Owner().Destroy();
    }
};

struct Listener final : Component, IOverlapListener {
    std::vector<std::string> heard;
    void OnOverlapBegin(Ref<Collider> other) override { heard.push_back("+" + other->Owner().Name()); }
    void OnOverlapEnd(Ref<Collider> other) override { heard.push_back("-" + other->Owner().Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { Block("floor", {0, -0.5f, 0}, {80, 1, 80}); }

    static Collider& Block(const char* name, Vec3 center, Vec3 size) {
        return Object::Create(name, center).Add<BoxCollider>(size);
    }

    static Object& Crate(Vec3 base) {
        Object& crate = Object::Create("crate", base);
        crate.SetLayer(Layer::Box);
        // The collider is raised by half its height, which puts the object's position at the
        // middle of the crate's base.
        crate.Add<BoxCollider>(Vec3(0.4f, 0.3f, 0.4f), Vec3(0, 0.15f, 0));
        crate.Add<RigidBody>();
        return crate;
    }

    static Object& Player() {
        Object& player = Object::Create("player");
        player.Add<CharacterController>(0.3f, 1.8f);
        player.Add<Walker>();
        return player;
    }
};

TEST_F(PhysicsTest, ACapsuleIsStoppedByWallsAndSlidesAlongThem) {
    Block("pane", {0, 1.5f, 3}, {20, 3, 0.01f});
    Block("beam", {4, 1.2f, 0}, {0.1f, 0.1f, 20});
    const Object& player = Player();
    Do("key W down");
    Wait(2);
    // The pane's face is at 2.995, and less the radius of 0.3 that gives 2.695. The pane is far
    // thinner than a frame's walk of 6 / 60 = 0.1.
    EXPECT_LT(glm::distance(player.Position(), Vec3(0, 0, 2.695f)), 0.01f);
    // W stays down, so the capsule pushes into the pane all the while it slides along it. The beam
    // then stops it at 3.95 - 0.3 = 3.65, although it touches neither the floor nor the capsule's
    // ends.
    Do("key D down");
    Wait(2);
    EXPECT_LT(glm::distance(player.Position(), Vec3(3.65f, 0, 2.695f)), 0.01f);
    EXPECT_TRUE(player.Get<CharacterController>()->IsGrounded());
}

TEST_F(PhysicsTest, ACapsuleWorksItselfOutOfWhatIsPutOnIt) {
    const Object& player = Player();
    Block("shelf", {0.1f, 1, 0}, {1, 2, 2});
    Wait(0.5f);
    // The nearest way out is to the left: the shelf's face at -0.4 less the radius of 0.3. To the
    // right it would be 0.9.
    EXPECT_LT(glm::distance(player.Position(), Vec3(-0.7f, 0, 0)), 0.01f);
}

TEST_F(PhysicsTest, TenBoxesStackAndFallWhenTheLowestIsTaken) {
    std::vector<Ref<Object>> crates;
    // Each crate starts 0.02 above the one below, so the stack has to settle. At rest the top one
    // stands at 9 * 0.3 = 2.7.
    for (int i = 0; i < 10; ++i)
        crates.push_back(Crate({0, 0.32f * float(i), 0}));
    Object::Create("hand").Add<Taker>();
    Wait(5);
    EXPECT_LT(glm::distance(crates.back()->Position(), Vec3(0, 2.7f, 0)), 0.05f);
    EXPECT_TRUE(crates.back()->Get<RigidBody>()->IsSleeping());

    Do("key Mouse1");
    Wait(3);
    // The reference turns empty with its crate. The rest must wake up and drop by one crate
    // height, the top one to about 2.4.
    EXPECT_FALSE(crates[0]);
    EXPECT_NEAR(crates[1]->Position().y, 0, 0.02f);
    EXPECT_LT(crates.back()->Position().y, 2.45f);
}

TEST_F(PhysicsTest, BoxesThatStartInsideEachOtherPartGently) {
    // The first two share the very same place, so their positions give no direction to part in.
    const Object* crates[] = {&Crate({0, 0, 0}), &Crate({0, 0, 0}), &Crate({0.05f, 0.05f, 0})};
    Wait(3);
    for (const Object* crate : crates) {
        // Parted, but not flung away, and below not pushed through the floor.
        EXPECT_LT(glm::length(crate->Position()), 1);
        EXPECT_GT(crate->Get<Collider>()->WorldBounds().min.y, -0.02f);
    }
    EXPECT_GT(glm::distance(crates[0]->Position(), crates[1]->Position()), 0.28f);
}

TEST_F(PhysicsTest, AThrownBoxDoesNotPassAThinWall) {
    Block("pane", {0, 1.5f, 3}, {20, 3, 0.02f});
    const Object& crate = Crate({0, 1, 0});
    crate.Get<RigidBody>()->AddImpulse({0, 0, 20});
    Wait(2);
    // Shows that the crate did fly, so that staying before the pane means something.
    EXPECT_GT(crate.Position().z, 1);
    EXPECT_LT(crate.Position().z, 3);
}

TEST_F(PhysicsTest, RaysFollowMasksTriggersAndMovesAtOnce) {
    Collider& near = Block("near", {0, 1, 2}, Vec3(1)).SetTrigger(true);
    Object& far = Object::Create("far", {0, 1, 5});
    far.Add<CapsuleCollider>(0.5f, 2.0f);
    far.SetLayer(Layer::Character);
    const auto distance = [](LayerMask layers) {
        const auto hit = Physics::Raycast({kUp, kForward}, 10, layers);
        return hit ? hit->distance : -1;
    };
    // Triggers are hit as well: the near box starts at 2 - 0.5 = 1.5. The character mask looks
    // past it to the capsule at 5 - 0.5 = 4.5.
    EXPECT_NEAR(distance(LayerMask::All()), 1.5f, 1e-4f);
    EXPECT_NEAR(distance(Layer::Character), 4.5f, 1e-3f);
    near.SetEnabled(false);
    // No step follows, so rays must already see the moved and the disabled collider.
    far.SetPosition({0, 1, 7});
    EXPECT_NEAR(distance(LayerMask::All()), 6.5f, 1e-3f);
    EXPECT_EQ(distance(Layer::Box), -1);
}

TEST_F(PhysicsTest, ATriggerReportsWhatIsThereAtTheSwitchAndWhatLeaves) {
    Collider& wall = Block("wall", {5, 0.5f, 0}, Vec3(1));
    Crate({0.3f, 0, 0}).Get<RigidBody>()->SetKinematic(true);
    Object& held = Crate({0, 0, 0});
    const Listener& listener = held.Add<Listener>();
    held.Get<RigidBody>()->SetKinematic(true);
    // Both crates are kinematic and overlap from the start, so nothing moves into the trigger; it
    // has to find what is already there.
    held.Get<Collider>()->SetTrigger(true);
    Step();
    held.SetPosition({5, 0, 0});
    Step();
    // The end is expected without another step.
    wall.SetEnabled(false);
    EXPECT_THAT(listener.heard, ElementsAre("+crate", "-crate", "+wall", "-wall"));
}

TEST_F(PhysicsTest, ATriggerNoticesASleepingBoxAndEndsThatWhenItTurnsSolidOrIsDisabled) {
    const Object& crate = Crate({0, 0, 0});
    Wait(2);
    ASSERT_TRUE(crate.Get<RigidBody>()->IsSleeping());
    Collider& zone = Block("zone", {0, 0.5f, 0}, Vec3(0.9f)).SetTrigger(true);
    const Listener& listener = zone.Owner().Add<Listener>();
    Step();
    // Off and on again between two steps. The overlap must end in between, or the listener would
    // miss the change.
    zone.SetTrigger(false);
    zone.SetTrigger(true);
    Step();
    zone.SetEnabled(false);
    EXPECT_THAT(listener.heard, ElementsAre("+crate", "-crate", "+crate", "-crate"));
}

} // namespace
} // namespace tb
