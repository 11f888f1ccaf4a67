/*
 * Answers the game's questions about input from the state that `InputSystem` keeps, and holds
 * nothing itself. That system's `BeginFrame` clears the pressed, released and typed parts, so
 * those answers last one frame.
 */
#include "platform/input/Input.h"

#include "platform/core/Application.h"
#include "platform/input/InputSystem.h"

namespace tb {
namespace {

InputSystem::State& State() { return InputSystem::Instance().Current(); }

} // namespace

InputAction& Input::Action(std::string_view name) { return InputSystem::Instance().Action(name); }

bool Input::IsHeld(Key key) { return State().held.test(std::size_t(key)); }
bool Input::WasPressed(Key key) { return State().pressed.test(std::size_t(key)); }
bool Input::WasReleased(Key key) { return State().released.test(std::size_t(key)); }
bool Input::AnyKeyPressed() { return State().pressed.any(); }
const std::string& Input::TypedText() { return State().typed; }

Vec2 Input::PointerPosition() {
    // The stored pointer does not follow the mouse during capture, so the centre is given instead.
    return IsPointerCaptured() ? Application::Current().screenSize * 0.5f : State().pointer;
}
bool Input::WasWorldPressed() { return State().worldPressed; }

InputDevice Input::LastDevice() { return State().device; }
Signal<InputDevice>& Input::OnDeviceChanged() { return InputSystem::Instance().onDeviceChanged; }

void Input::SetPointerLocked(bool locked) { State().locked = locked; }
bool Input::IsPointerCaptured() { return InputSystem::Instance().IsCaptured(); }

// A count, not a flag: with two open screens, closing one leaves 1 and the mouse stays free.
void FreePointer::OnEnable() { ++State().freePointers; }
void FreePointer::OnDisable() { --State().freePointers; }

} // namespace tb
