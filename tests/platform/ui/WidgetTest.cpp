/*
 * Plays the widgets through simulated fingers, mouse, keys and typed text. The WidgetTest cases
 * run on each device: Touch, Slide and Lift describe a gesture once, and Send turns it into finger
 * events or into mouse moves and a button. The fixture gathers clicks by name and counts the
 * presses that reach the world behind the interface, so a test can tell where a press went.
 * Commands with a path go through Do when they should work and through Refusal when the error text
 * is wanted.
 */
#include "content/ui/Kit.h"
#include "platform/drawing/Camera.h"
#include "platform/input/InputSystem.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what its object hears.
struct Recorder final : Component, IPointerHandler {
    std::string heard;

    void OnPointerDown(const Pointer&) override { heard += "down "; }
    void OnPointerUp(const Pointer&) override { heard += "up "; }
    void OnPointerCancel() override { heard += "cancel "; }
};

class WidgetTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    WidgetTest() {
        Do(std::string("device ") + GetParam());
        m_Screen = Kit::Screen("Screen", 0);
        m_Column = Kit::Column(*m_Screen, "Column").At(Anchor::kCenter).Width(400);
        InputSystem::Instance().onWorldPressed.Connect(&*m_Screen, [this](Vec2) { ++m_WorldPresses; });
    }

    // The handler keeps a reference to values, so the vector must live as long as the signal may
    // fire. The decay lets a signal with a reference type still be stored by value.
    template <class T> void Record(Signal<T>& signal, std::vector<std::decay_t<T>>& values) {
        signal.Connect(&*m_Screen, [&values](T value) { values.push_back(value); });
    }

    Kit::Widget<Button> Counting(Object& parent, const std::string& name) {
        const auto button = Kit::PrimaryButton(parent, name, name);
        // The name is captured by copy, because the handler outlives this call.
        button->onClick.Connect(&*m_Screen, [this, name] { m_Clicks.push_back(name); });
        return button;
    }

    static Vec2 Middle(Object& object) { return UiRect::Of(object).ScreenRect().value().Center(); }
    // Empty when the press worked, so a check for a word in it fails if the press was not refused.
    std::string Refusal(const std::string& path) { return Try("press " + path).value("error", ""); }

    void Touch(Vec2 at) { Send(InputEvent::Kind::FingerDown, at); }
    void Slide(Vec2 to) { Send(InputEvent::Kind::FingerMove, to); }
    void Lift(Vec2 at) { Send(InputEvent::Kind::FingerUp, at); }

    Ref<Object> m_Screen;
    Ref<Object> m_Column;
    std::vector<std::string> m_Clicks;
    int m_WorldPresses = 0;

private:
    void Send(InputEvent::Kind kind, Vec2 at) {
        if (Tool().Device() == InputDevice::Touch) {
            Tool().Finger(0, kind, at);
        } else {
            // The mouse moves before its button changes, so that the press lands at the new place;
            // a plain move leaves the button as it is.
            Tool().MoveMouseTo(at);
            if (kind != InputEvent::Kind::FingerMove)
                Tool().SetKey(Key::Mouse1, kind == InputEvent::Kind::FingerDown);
        }
        Step(10);
    }
};

TEST_P(WidgetTest, AFingerButNotTheMouseMayJustMissAButton) {
    Object& button = Counting(*m_Column, "Near");
    const Rect rect = UiRect::Of(button).ScreenRect().value();
    // A finger 12 pixels below the button still hits it and one at 20 does not, while the mouse
    // misses both times.
    for (const float miss : {12.f, 20.f}) {
        Touch({rect.Center().x, rect.max.y + miss});
        Lift({rect.Center().x, rect.max.y + miss});
    }
    EXPECT_EQ(m_Clicks.size(), Tool().Device() == InputDevice::Touch ? 1u : 0u);
    // Each press ends up in exactly one place, the button or the world.
    EXPECT_EQ(m_Clicks.size() + m_WorldPresses, 2u);
}

TEST_P(WidgetTest, AButtonClicksOnlyWhenReleasedOnItAndKeepsThePressFromTheWorld) {
    const auto button = Counting(*m_Column, "Buy");
    Do("press Screen/Column/Buy");
    // Pressed on the button but released elsewhere: no click, and nothing for the world either.
    Touch(Middle(button));
    Lift({5, 5});
    button->SetInteractable(false);
    // A disabled button does not click but still keeps the press from the world.
    Tool().PressAt(Middle(button));
    EXPECT_THAT(Refusal("Screen/Column/Buy"), HasSubstr("disabled"));
    EXPECT_THAT(m_Clicks, ElementsAre("Buy"));
    EXPECT_EQ(m_WorldPresses, 0);

    // Shows that the world does hear a press on empty ground, so the zero above means something.
    Tool().PressAt({5, 5});
    EXPECT_EQ(m_WorldPresses, 1);
}

TEST_P(WidgetTest, SortingOrdersAndGroupsDecideWhatIsInTheWay) {
    const auto button = Counting(*m_Column, "Buy");
    CanvasGroup& cover = Kit::Modal(Kit::Screen("Cover", 5), "Dim").Group();
    EXPECT_THAT(Refusal("Screen/Column/Buy"), HasSubstr("covered"));
    cover.SetBlocksInput(false);
    Do("press Screen/Column/Buy");
    cover.SetBlocksInput(true);
    // A canvas of order 6 on the button itself lifts it above the cover, which has order 5 and
    // blocks input again.
    Kit::Screen(button, 6);
    Do("press Screen/Column/Buy");
    EXPECT_EQ(m_Clicks.size(), 2u);

    // A group faded to nothing counts as hidden, though its objects are still there.
    m_Column->Add<CanvasGroup>().TweenAlpha(0, 0.1f);
    Wait(0.2f);
    EXPECT_THAT(Refusal("Screen/Column/Buy"), HasSubstr("hidden"));
}

TEST_P(WidgetTest, AHeldHandlerHearsTheEndOfItsPressWhenItIsHidden) {
    const auto pad = Kit::Box(*m_Column, "Pad").Height(80);
    const Recorder& recorder = pad.Add<Recorder>();
    const Vec2 at = Middle(pad);
    // One complete press gives "down up "; the second is held while the pad is hidden, so it ends
    // in a cancel and the later release adds nothing.
    Tool().PressAt(at);
    Touch(at);
    pad.Hidden();
    Step();
    Lift(at);
    EXPECT_EQ(recorder.heard, "down up down cancel ");
}

TEST_P(WidgetTest, SliderToggleAndDropdownAnnounceOnlyRealChanges) {
    const auto slider = Kit::Slider(*m_Column, "Slider", 10, 20);
    const auto toggle = Kit::Toggle(*m_Column, "Toggle");
    const auto dropdown = Kit::Dropdown(*m_Column, "Dropdown", {"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    std::vector<float> slid;
    std::vector<bool> toggled;
    std::vector<int> chosen;
    Record(slider->onValueChanged, slid);
    Record(toggle->onValueChanged, toggled);
    Record(dropdown->onValueChanged, chosen);

    Touch(Middle(slider));
    // The middle gives 15, and a finger beyond the end is held at 20. The second slide stays at 20
    // and is not announced again.
    Slide({1200, 20});
    Slide({1250, 20});
    Lift({1250, 20});
    slider->SetValueWithoutNotify(12);
    EXPECT_THAT(slid, ElementsAre(testing::FloatNear(15, 0.01f), 20));

    Do("press Screen/Column/Toggle");
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_THAT(toggled, ElementsAre(true));

    for (int i = 0; i < 2; ++i) {
        // Picks the same option twice, and the second time must stay silent.
        Do("press Screen/Column/Dropdown");
        Do("press Screen/Column/Dropdown/Popup/Panel/List/Content/Option[8]");
    }
    Do("press Screen/Column/Dropdown");
    // A press outside closes the popup and is used up by that, so the world does not hear it.
    Tool().PressAt({5, 5});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_THAT(chosen, ElementsAre(8));
    EXPECT_EQ(dropdown->m_Caption->Value(), "i");
    EXPECT_EQ(m_WorldPresses, 0);
}

TEST_P(WidgetTest, AFieldEditsAtItsCaretAndHasTheKeysToItself) {
    const auto field = Kit::InputField(*m_Column, "Field");
    std::vector<std::string> ended;
    Record(field->onEndEdit, ended);
    field->SetText("old");
    Do("press Screen/Column/Field");
    // Typing replaces "old". Left puts the caret before the x, and Backspace then removes the
    // whole ñ although it takes two bytes, which leaves "ax".
    Do("type añx");
    Do("key Left");
    Do("key Backspace");
    Do("key W down");
    // W is down, but while the field is being edited the game must not see it as held.
    EXPECT_FALSE(Input::IsHeld(Key::W));
    Do("key W up");
    Do("key Return");

    // The validator inserts the character and moves the caret itself; returning zero rejects it.
    // Of "x7é7" just the two sevens remain.
    field->m_Validator = [](std::string& text, int& caret, char typed) {
        if (typed != '7')
            return '\0';
        text.insert(caret++, 1, typed);
        return typed;
    };
    Do("press Screen/Column/Field");
    Do("type x7é7");
    // A press elsewhere ends the edit just as Return does.
    Tool().PressAt({5, 5});
    EXPECT_THAT(ended, ElementsAre("ax", "77"));
}

TEST_P(WidgetTest, AListScrollsToItsItemsAndADragOnAButtonDoesNotClick) {
    const auto list = Kit::List(*m_Column, "List").Height(300);
    for (int i = 0; i < 30; ++i)
        Counting(list->Content(), std::to_string(i));
    const Vec2 start = Middle(*list->Content().Find("2"));
    Touch(start);
    // Dragging up by 100 moves the list by 100, and the button under the finger gives up its
    // click.
    Slide(start - Vec2(0, 100));
    Lift(start - Vec2(0, 100));
    EXPECT_NEAR(list->Position(), 100, 0.1f);

    Tool().PressAt(Middle(*list->Content().Find("0"))); // cut off above the list
    EXPECT_EQ(m_WorldPresses, 1);
    // These items lie far apart, so the list has to scroll to each before it can be pressed.
    for (const char* item : {"29", "12", "0"})
        Do(std::string("press Screen/Column/List/Content/") + item);
    EXPECT_THAT(m_Clicks, ElementsAre("29", "12", "0"));
}

TEST_P(WidgetTest, AWorldCanvasIsPressedThroughTheCameraWhileItIsInteractive) {
    Object::Create("Eye").Add<ViewCamera>();
    const auto canvas =
        Kit::WorldCanvas(Object::Create("Till", {0, 0, 1}, Yaw(160)), "Face", {}, {400, 100}, 0.6f).Row();
    const auto leftButton = Counting(canvas, "Left").Grow();
    Counting(canvas, "Right").Grow();
    const Vec2 left = Middle(leftButton);
    EXPECT_LT(left.x, 600) << "it must not read backwards";
    // Until the canvas is interactive the press passes through it to the world.
    Tool().PressAt(left);
    EXPECT_EQ(m_WorldPresses, 1);

    canvas->SetInteractive(true);
    Tool().PressAt(left);
    Do("press Till/Face/Right");
    EXPECT_THAT(m_Clicks, ElementsAre("Left", "Right"));
    EXPECT_EQ(m_WorldPresses, 1);
}

INSTANTIATE_ON_EACH_DEVICE(WidgetTest);

using FingersTest = EngineTest;

TEST_F(FingersTest, WalkLookAndPressAtOnce) {
    const auto screen = Kit::Screen("Screen", 0);
    const auto look = Kit::LookField(screen, "Look");
    const auto stick = Kit::Stick(screen, "Stick").At(Anchor::kTopLeft);
    const auto toggle = Kit::Toggle(screen, "Toggle").At(Anchor::kBottomRight);
    Do("device touch");
    Do("touch 0 down 120 120");
    Do("touch 1 down 700 300");
    // Pulling the finger up by 120 pixels gives the stick its full deflection of 1. Up is positive
    // for both stick and look, though screen y points down.
    Do("touch 0 move 120 0");
    Do("press Screen/Toggle");
    Do("touch 2 down 800 300"); // a second finger on the field does not take it over
    Do("touch 1 move 730 290");
    EXPECT_EQ(look->Delta(), Vec2(30, 10));
    EXPECT_EQ(stick->Value(), Vec2(0, 1));
    EXPECT_TRUE(toggle->IsOn());

    Do("touch 0 up 120 0");
    // The delta belongs to the latest movement: finger 1 has not moved since, so it is zero while
    // the field is still held.
    EXPECT_EQ(look->Delta(), Vec2(0));
    EXPECT_EQ(stick->Value(), Vec2(0));
    EXPECT_TRUE(look->IsHeld());
}

} // namespace
} // namespace tb
