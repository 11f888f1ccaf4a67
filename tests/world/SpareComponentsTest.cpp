/*
 * Builds a door, a hint label and a spinner by hand and checks how they react to key presses, text
 * changes and passing time. Each test makes the objects it needs, since no loaded scene provides
 * them.
 */
#include "foundation/debug/Temp_Rotate.h"
#include "support/EngineTest.h"
#include "world/fixtures/Door.h"
#include "world/hints/InteractionHint.h"

namespace tb {
namespace {

/// Components that no scene of the game carries.
using SpareComponents = EngineTest;

Text& NewLabel() { return Object::Create("label").Add<Text>("", TextStyle{}); }

TEST_F(SpareComponents, ADoorAnswersTheKeyOnlyWhileThePlayerIsAtIt) {
    Door& door = Object::Create("door").Add<Door>();
    door.txt = NewLabel();
    door.Owner().Add<BoxCollider>(Vec3(2)).SetTrigger(true);
    // Five units away, the player's box does not touch the door's trigger, so the first key press
    // must do nothing.
    Object& player = Object::Create("player", {0, 0, 5});
    player.SetTag("Player");
    player.Add<BoxCollider>(Vec3(0.5f));
    Step(2);
    Do("key E");
    EXPECT_FALSE(door.open);

    player.SetPosition(Vec3(0));
    // The trigger gets two steps to notice the move before the label is read.
    Step(2);
    EXPECT_EQ(door.txt->Value(), "Open E");
    Do("key E");
    Wait(4);
    EXPECT_EQ(door.txt->Value(), "Close E");
    EXPECT_NEAR(door.Owner().EulerAngles().y, 85, 0.5f);

    player.SetPosition({0, 0, 5});
    Step(2);
    // Leaving sets the label to a single space, not to an empty string.
    EXPECT_EQ(door.txt->Value(), " ");
}

TEST_F(SpareComponents, AHintLabelHidesWhenEmpty) {
    Text& label = NewLabel();
    InteractionHint& hint = Object::Create("hints").Add<InteractionHint>();
    hint.m_HintText = label;
    hint.SetHintText("");
    EXPECT_FALSE(label.Owner().ActiveSelf());
    hint.SetHintText("Open");
    EXPECT_TRUE(label.Owner().ActiveSelf());
}

TEST_F(SpareComponents, ASpinnerRollsFortyDegreesASecond) {
    Object& spinner = Object::Create("spinner");
    spinner.Add<Temp_Rotate>();
    Wait(1);
    EXPECT_NEAR(spinner.EulerAngles().z, 40, 1);
}

} // namespace
} // namespace tb
