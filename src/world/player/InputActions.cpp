/*
 * Connects the bound actions to handlers that keep the latest input for others to read, and passes
 * jumps on as a signal.
 */
#include "world/player/InputActions.h"

#include "platform/input/Input.h"

namespace tb {

void InputActions::Start() {
    // The handler's type picks the InputContext overload of OnMove and OnLook over the Vec2 one.
    const auto bind = [this](std::string_view action, void (InputActions::*handler)(const InputContext&)) {
        Input::Action(action).onInput.Connect(this, handler);
    };
    bind("Move", &InputActions::OnMove);
    bind("Look", &InputActions::OnLook);
    bind("Jump", &InputActions::OnJump);
    bind("Sprint", &InputActions::OnSprint);
}

bool InputActions::IsCurrentDeviceMouse() const { return Input::LastDevice() == InputDevice::KeyboardMouse; }

void InputActions::OnLook(const InputContext& context) {
    if (m_CursorInputForLook)
        LookInput(context.value);
}

void InputActions::OnLook(Vec2 lookDir) {
    if (m_CursorInputForLook)
        LookInput(Normalized(lookDir));
}

void InputActions::OnJump(const InputContext& context) {
    // One press raises one jump, whatever phases follow.
    if (context.Started())
        onJump.Raise();
}

void InputActions::OnSprint(const InputContext& context) {
    // Start sets sprinting and the release phase clears it; the performed phase in between must
    // not clear it.
    if (!context.Performed())
        SprintInput(context.Started());
}

void InputActions::SetCursorState(bool newState) { Input::SetPointerLocked(newState); }

} // namespace tb
