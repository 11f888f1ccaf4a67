/*
 * Feeds simulated keys, mouse and touches through the input system and checks who gets to hear
 * them: the UI, the world or the named actions. The fixture registers a fake UI as the listener,
 * and the tests drive frames through the tool's commands or Step. What counts is often the frame
 * in which something arrives, so events are noted together with the frame number.
 */
#include "platform/core/Time.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using testing::ElementsAre;

/// A UI that covers the left 100 pixels.
struct Strip final : IInputListener {
    bool focused = false;
    std::string text;
    std::vector<std::pair<PointerEvent::Phase, long>> events;

    bool OnPointer(const PointerEvent& event) override {
        events.emplace_back(event.phase, Time::FrameCount());
        return IsOver(event.position);
    }
    bool IsOver(Vec2 position) override { return position.x < 100; }
    bool OnWheel(Vec2 position, float) override { return IsOver(position); }
    bool HasTextFocus() const override { return focused; }
    void OnEditKey(Key) override {}
    void OnText(std::string_view typed) override { text += typed; }
};

class InputTest : public EngineTest {
protected:
    InputTest() { InputSystem::Instance().SetListener(&m_Ui); }

    void CountStarts(const char* action) {
        // Started() adds 1 or 0, so the other phases of an action leave the count alone.
        Input::Action(action).onInput.Connect(&m_Owner, [this](const InputContext& c) { m_Starts += c.Started(); });
    }

    Strip m_Ui;
    Referable m_Owner;
    int m_Starts = 0;
};

TEST_F(InputTest, APressOnTheUiNeverReachesTheWorld) {
    int worldPresses = 0;
    InputSystem::Instance().onWorldPressed.Connect(&m_Owner, [&](Vec2) { ++worldPresses; });
    CountStarts("Use");
    for (const InputDevice device : {InputDevice::KeyboardMouse, InputDevice::Touch}) {
        Tool().SetDevice(device);
        // Reset for each device, while m_Starts runs on over both.
        worldPresses = 0;
        Tool().PressAt({50, 50});
        Tool().PressAt({500, 50});
        EXPECT_EQ(worldPresses, 1);
    }
    // Both devices pressed the world once, yet the action started once in all: a press on the
    // world does not start it with both of them.
    EXPECT_EQ(m_Starts, 1);
}

TEST_F(InputTest, AFingerMovesOneFrameBeforeItPresses) {
    const long frame = Time::FrameCount();
    Do("touch 0 down 50 50");
    // The separate move lets the UI learn where the finger is before the press arrives.
    EXPECT_THAT(m_Ui.events, ElementsAre(std::pair(PointerEvent::Phase::Move, frame + 1),
                                         std::pair(PointerEvent::Phase::Down, frame + 2)));
}

TEST_F(InputTest, WhileATextFieldHasTheFocusKeysOnlyType) {
    CountStarts("Throw");
    // The key goes down before the focus is taken and is never released, so Move falling to zero
    // shows that keys already held are silenced too.
    Do("key W down");
    m_Ui.focused = true;
    Do("type dry");
    EXPECT_EQ(m_Ui.text, "dry");
    EXPECT_EQ(m_Starts, 0);
    EXPECT_EQ(Input::Action("Move").Value(), Vec2(0));
}

TEST_F(InputTest, TheMouseLooksOnlyWhileNoScreenNeedsIt) {
    Input::SetPointerLocked(true);
    InputAction& look = Input::Action("Look");
    look.ApplyParameterOverride("scaleVector2:x", 2);
    Do("mouse 3 4");
    // The override doubles x alone, 3 * 2 = 6, and y comes out with its sign turned.
    EXPECT_EQ(look.Value(), Vec2(6, -4));

    Object& screen = Object::Create("Screen");
    screen.Add<FreePointer>();
    Do("mouse 3 4");
    EXPECT_EQ(look.Value(), Vec2(0));
    screen.SetActive(false);
    // No frame is stepped after hiding the screen: the capture has to return at once.
    EXPECT_TRUE(Input::IsPointerCaptured());
}

TEST_F(InputTest, ATapWithinOneFrameIsStillSeenHeld) {
    Tool().SetKey(Key::Return, true);
    // Down and up both come before the next frame. The first step must show the key held and the
    // second its release, or a quick tap would be lost.
    Tool().SetKey(Key::Return, false);
    Step();
    EXPECT_TRUE(Input::IsHeld(Key::Return));
    EXPECT_EQ(Input::TypedText(), "\n");
    Step();
    EXPECT_TRUE(Input::WasReleased(Key::Return));
}

} // namespace
} // namespace tb
