#pragma once

#include "platform/input/Input.h"
#include "platform/input/InputListener.h"
#include "platform/scene/System.h"

#include <bitset>
#include <deque>

namespace tb {

/// What a device did, as the host reports it.
struct InputEvent {
    enum class Kind { KeyDown, KeyRepeat, KeyUp, Text, MouseMove, Wheel, FingerDown, FingerMove, FingerUp, FocusLost };

    Kind kind = Kind::KeyDown;
    Key key = Key::Count;
    int finger = 0;
    Vec2 position = {}; // pixels from the top left
    Vec2 delta = {};    // the mouse's movement in pixels, or the wheel's notches in y
    std::string text = {};
};

/// Turns the host's events into pointer events for the UI, and actions and key reads for the game.
class InputSystem final : public SystemOf<InputSystem> {
public:
    /// Reads assets/input/actions.json.
    InputSystem();

    /// Handled at the start of the next frame.
    void Post(InputEvent event) { m_Queue.push_back(std::move(event)); }
    void SetListener(IInputListener* listener) { m_Listener = listener; }
    /// While blocked, only the UI hears input. Calls nest.
    void BlockGameInput(bool block);

    /// Hands a press on to the game. The UI calls it for a tap that it first had to tell from a drag.
    void PressWorld(Vec2 position);

    void BeginFrame() override;

    /// What the `Input` functions answer.
    struct State {
        using Keys = std::bitset<std::size_t(Key::Count)>;

        Keys held, pressed, released;
        std::string typed;
        Vec2 pointer;
        bool worldPressed = false;
        InputDevice device = InputDevice::KeyboardMouse;
        bool locked = false;
        int freePointers = 0;
    };
    State& Current() { return m_State; }
    InputAction& Action(std::string_view name);
    const std::deque<InputAction>& Actions() const { return m_Actions; }
    bool IsCaptured() const;
    bool HasTextFocus() const { return m_Listener && m_Listener->HasTextFocus(); }
    Vec2 MousePosition() const { return m_Mouse; }

    struct Finger {
        int id = 0;
        Vec2 position;
        Vec2 previous; // a frame ago
    };
    /// Those that are on the screen, over the UI or not.
    const std::vector<Finger>& Fingers() const { return m_Fingers; }

    Signal<InputDevice> onDeviceChanged;
    /// A click or tap that the UI did not take.
    Signal<Vec2> onWorldPressed;

private:
    bool Handle(const InputEvent& event);
    bool HandleFinger(const InputEvent& event);
    void HandleKeyDown(Key key);
    void HandleKeyUp(Key key);
    void HandleMouseMove(const InputEvent& event);
    void HandleWheel(float notches);
    bool MouseButtonReachesGame(Key key);
    bool SendPointer(PointerEvent::Phase phase, int pointer, Vec2 position);
    void SetHeld(Key key, bool held);
    void ReleaseKeys();
    void CancelPointers();
    void UseDevice(InputDevice device);
    void UpdateMouseActions();
    void FollowCapture();

    State m_State;
    std::deque<InputAction> m_Actions;
    std::vector<InputEvent> m_Queue;
    std::vector<InputEvent> m_Handling;
    std::vector<Finger> m_Fingers; // announced to the UI, and not yet lifted
    IInputListener* m_Listener = nullptr;
    Vec2 m_Mouse;
    Vec2 m_MouseDelta;
    bool m_MouseDownOnUi = false;
    bool m_WasCaptured = false;
    int m_Blocks = 0;
};

} // namespace tb
