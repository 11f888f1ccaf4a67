/*
 * Checks triggers, clip events and resting poses on small animated objects, and that a spline is
 * measured by length. One shared clip moves a child and raises three events.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Animation.h"
#include "platform/curves/Spline.h"
#include "support/EngineTest.h"

namespace tb {

namespace {

using AnimatorTest = EngineTest;
using Controller = AnimatorController;

// The events sit at the very start, the middle and the very end, because the first and last are
// the easiest to lose at a change of state.
AnimationClip Reach() {
    return AnimationClip{0.5f}
        .Move("Arm", {{0, {}}, {0.5f, {0, 0, 1}}})
        .Raise(0, "a")
        .Raise(0.25f, "b")
        .Raise(0.5f, "c");
}

TEST_F(AnimatorTest, TriggersWaitAndEveryRunRaisesAllItsEvents) {
    Object& body = Object::Create("body");
    body.AddChild("Arm");
    Controller::Layer layer{{{"Idle"}, {"Reach", Reach()}},
                            {{"Idle", "Reach", {Controller::On("Go")}}, {"Reach", "Idle"}}};
    Animator& animator = body.Add<Animator>(std::make_shared<Controller>(Controller{{layer}}));
    std::string events;
    animator.onEvent.Connect(&animator, [&](const std::string& event) {
        events += event;
        // The trigger is set again while Reach is still ending, so it must wait until Idle can use
        // it. After the second run the string is longer than "abc", which ends the repetition.
        if (events == "abc")
            animator.SetTrigger("Go");
    });
    animator.SetTrigger("Go");
    Wait(3);
    EXPECT_EQ(events, "abcabc");
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, ANamedClipEndsOnItsLastKeyFromTheRestingPose) {
    Object& body = Object::Create("body");
    const Object& arm = body.AddChild("Arm", {1, 0, 0});
    Animation& animation = body.Add<Animation>().AddClip("Reach", Reach());
    animation.Play();
    Wait(1);
    // Keys are offsets from the resting pose: (1, 0, 0) plus (0, 0, 1).
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 0, 1));
    animation.Sample("Reach", 0);
    EXPECT_EQ(arm.LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(AnimatorTest, ASplineIsMeasuredByItsLength) {
    const Spline& line =
        Object::Create("line", {0, 0, 1}).Add<Spline>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    // The knots lie at 0, 1 and 4, so half the length is x = 2, not the middle knot. The object's
    // place adds z = 1.
    EXPECT_LT(glm::distance(line.EvaluatePosition(0.5f), Vec3(2, 0, 1)), 0.01f);
}

} // namespace

} // namespace tb
