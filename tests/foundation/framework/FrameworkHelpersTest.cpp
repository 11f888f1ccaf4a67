/*
 * Exercises the framework's helpers for lists, random picks, angles, turning objects, pooling and
 * skeleton animation. The first three tests are plain calculations. The others run on the engine
 * fixture, where Step and Wait let frames pass. Several expected values pin down results that a
 * caller might not expect, such as a turn that ends short of its target.
 */
#include "foundation/framework/HelperGeometry.h"
#include "foundation/framework/HelperLists.h"
#include "foundation/framework/SimplePool.h"
#include "foundation/framework/SkeletalAnimExtensions.h"
#include "support/EngineTest.h"

#include <numeric>

namespace tb {
namespace {

using testing::ElementsAre;

TEST(HelperListsTest, RowsAlwaysAddUpToTheCount) {
    // Rows need not be filled up to the limit: 11 with a limit of 7 becomes 5, 5 and 1.
    EXPECT_THAT(Helper::SetPos(11, 7), ElementsAre(5, 5, 1));
    EXPECT_THAT(Helper::PosHandle(24, 8), ElementsAre(5, 6, 6, 7));
    // Limits below 1 and negative counts are tried as well; a negative count has to give rows that
    // add up to 0.
    for (int longest = -1; longest < 12; ++longest) {
        for (int count = -2; count < 150; ++count) {
            const std::vector<int> rows = Helper::SetPos(count, longest);
            ASSERT_EQ(std::accumulate(rows.begin(), rows.end(), 0), std::max(count, 0)) << longest;
        }
    }
}

TEST(HelperListsTest, PicksAvoidWhatIsExcludedAndEndWhenNothingIsLeft) {
    std::set<int> seen;
    // Negative numbers don't come up although the range starts at -3, and 6 itself is outside it.
    // Without 0, 2 and 3 that leaves 1, 4 and 5, and 200 draws make it very unlikely to miss one
    // of them.
    for (int i = 0; i < 200; ++i)
        seen.insert(Helper::RandomCustom(-3, 6, {0, 2, 2, 3, 9}));
    EXPECT_THAT(seen, ElementsAre(1, 4, 5));
    // With 0 excluded and 1 as the open end, nothing is left to pick, which is answered with -1.
    EXPECT_EQ(Helper::RandomCustom(-3, 1, {0}), -1);
    // The first argument is the value to avoid, and it comes back itself when the list offers
    // nothing else.
    EXPECT_EQ(Helper::RandomUnduplicated(4, {4, 7, 4}), 7);
    EXPECT_EQ(Helper::RandomUnduplicated(4, {}), 4);
    // Digits are cut off rather than rounded, which would give -2.79.
    EXPECT_EQ(Helper::DecimalRounding(-2.789f, 2), -2.78f);

    std::vector<int> list{21, 20, 10};
    // The comparison sees just the tens, so 21 and 20 are equal. Their order still changes,
    // because 10 swaps places with 21 in the first pass: the sort is not stable.
    EXPECT_THAT(Helper::SelectionSortList(list, [](int a, int b) { return a / 10 - b / 10; }), ElementsAre(10, 20, 21));
}

TEST(HelperGeometryTest, TurnsDirectionsInEveryQuarter) {
    for (const float angle : {0.0f, 30.0f, 90.0f, 135.0f, 180.0f, 200.0f, 300.0f}) {
        const Vec2 turned = Helper::GetDirectionFromAngle_2(kUp, -angle, {4, 5, 6});
        EXPECT_LT(glm::distance(turned, Helper::GetDirectionFromAngle(kUp, -angle)), 1e-4f) << angle;
    }
    EXPECT_EQ(Helper::GetDirectionFromAngle({}, 90, {}), Vec3());
    // The shorter way decides: from 350 to 10 it is 20 degrees upwards through 0, and back it is
    // 20 downwards.
    EXPECT_TRUE(Helper::GetRotateDirection(Yaw(350), Yaw(10)));
    EXPECT_FALSE(Helper::GetRotateDirection(Yaw(10), Yaw(350)));
    EXPECT_THAT(Helper::GenerateSinWavePoints({1, 1}, {5, 1}, 0, 2), ElementsAre(Vec2(1, 1)));
}

using FrameworkHelpersTest = EngineTest;

TEST_F(FrameworkHelpersTest, ObjectsTurnTowardsTheirTarget) {
    Object& arrow = Object::Create("Arrow");
    arrow.SetPosition({1, 1, 0});
    const Vec3 above(1, 5, 0);
    // Each pair holds a call to repeat every frame and the z angle where the arrow should settle.
    // The arrow isn't reset in between, so each turn starts from the angle that the one before has
    // left.
    const std::pair<std::function<void()>, float> turns[] = {
        {[&] { Helper::LookAtToPosition(above, arrow, 30); }, 90},
        {[&] { Helper::LookAtToPositionAngleDetal(above, arrow, 20, 30); }, 200},
        {[&] { Helper::LookAt2D(above, 30, arrow, Helper::FacingDirection::LEFT); }, 270},
        {[&] { Helper::LookAtToDirection3D({1, 9, 1}, arrow, 0); }, 45},
        {[&] { Helper::LookAt2D(above, arrow); }, 270},
        {[&] { Helper::LookAt2D({0, 1, 0}, arrow, 0); }, 359}};
    for (const auto& [turn, angle] : turns) {
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            turn();
        }
        EXPECT_NEAR(ToEuler(arrow.Rotation()).z, angle, 0.1f);
    }
}

TEST_F(FrameworkHelpersTest, AnEasedLocalTurnStopsShortOfItsEndAndThenReports) {
    Object& arrow = Object::Create("Arrow");
    const Quat end = Euler(0, 90, 0);
    int reported = 0;
    arrow.Add<Component>().StartRoutine(Helper::DOLocalRotateQuaternion(end, 5, arrow, [&] { ++reported; }));
    Wait(0.2f);
    EXPECT_EQ(reported, 0);
    Wait(2);
    EXPECT_EQ(reported, 1);
    // This is the angle reached, not the rest: the routine reports its end with 5 to 10 of the 90
    // degrees still missing. A caller who needs the exact end has to set it.
    const float left = ToEuler(arrow.LocalRotation()).y;
    EXPECT_GT(left, 80);
    EXPECT_LT(left, 85); // not snapped to the end
}

TEST_F(FrameworkHelpersTest, ThePoolReusesTheOldestLivingCopyAndDestroysStrangers) {
    const Template coin("Coin", [](Object&) {});
    const std::vector<Ref<Object>> copies{SimplePool::Spawn(coin), SimplePool::Spawn(coin), SimplePool::Spawn(coin)};
    // The copy at index 1 is returned twice but counts once, hence the 3 below.
    for (const int returned : {2, 1, 1, 0})
        SimplePool::Despawn(copies[returned]);
    EXPECT_EQ(SimplePool::GetStackCount(coin), 3);
    copies[2]->DestroyNow();
    // Copies come out in the order of their return. The first one returned, at index 2, has been
    // destroyed, so the next in turn is index 1, named "Coin (2)".
    EXPECT_EQ(SimplePool::Spawn(coin)->Name(), "Coin (2)");

    const Ref<Object> stranger = Object::Create("Stranger");
    // The pool destroys an object that it didn't make, and the callback must not run.
    SimplePool::Despawn(stranger, [] { FAIL(); });
    Step();
    EXPECT_FALSE(stranger);

    Scenes::Load(0);
    Step();
    // The load leaves no copy to reuse, but the numbering goes on: three coins were made before,
    // so this is the fourth.
    EXPECT_EQ(SimplePool::Spawn(coin)->Name(), "Coin (4)");
    EXPECT_FALSE(SimplePool::Spawn({}));

    const Template note("Note", [](Object&) {});
    Object& wallet = Object::Create("Wallet");
    EXPECT_EQ(SimplePool::Preload(note, 5, wallet).size(), 5u);
    SimplePool::PoolPreLoad(note, 2, wallet);
    // Both ways of preloading fill the same stack, 5 + 2 = 7, with the copies kept under the
    // wallet.
    EXPECT_EQ(SimplePool::GetStackCount(note), 7);
    EXPECT_EQ(wallet.Children().size(), 7u);
}

TEST_F(FrameworkHelpersTest, SkeletonsPlayByPriorityAndWearAMixOfSkins) {
    using namespace SkeletalAnimExtensions;
    const SkeletonData data{
        .setupPose = {{"Stickman/arm"}, {"hat"}},
        .skins = {{"plain", {{"Stickman/arm", "bare"}, {"hat", "cap"}}}, {"king", {{"hat", "crown"}}}},
        .animations = {{"idle", 1}, {"jump", 0.5f}}};
    auto& skeleton = Object::Create("Figure").Add<WorldSkeleton>(std::make_shared<SkeletonData>(data));
    int loops = 0;
    EXPECT_EQ(SetAnimation(skeleton, "jump", true, [&] { ++loops; }, 2).duration, 0.5f);
    Wait(0.3f);
    // Jump plays with priority 2, so idle with 1 is turned down and the call returns what is still
    // playing.
    EXPECT_EQ(SetAnimation(skeleton, "idle", true, {}, 1).animName, "jump");
    // Asking again for the animation that is playing keeps its priority of 2 and ignores the 9.
    EXPECT_EQ(SetAnimation(skeleton, "jump", false, {}, 9).priority, 2);
    Wait(0.8f);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(SetAnimation(skeleton, "idle", true, {}, 1).animName, "idle");

    SetAnimation(skeleton, {"plain", "king"}, kBlack);
    // Skins are laid over each other in order, slot by slot. The king skin has just a hat, so its
    // crown replaces the cap while the arm stays bare.
    EXPECT_EQ(skeleton.Slots()[0].attachment + skeleton.Slots()[1].attachment, "barecrown");
    // The colour given reaches the "Stickman/arm" slot and leaves the hat white.
    EXPECT_EQ(skeleton.Slots()[0].color, kBlack);
    EXPECT_EQ(skeleton.Slots()[1].color, kWhite);
    EXPECT_ANY_THROW(SetAnimation(skeleton, SkinNames{"unknown"}));
}

} // namespace
} // namespace tb
