#pragma once

#include "platform/input/InputAction.h"
#include "platform/scene/Component.h"

namespace tb {

enum class InputDevice { KeyboardMouse, Touch };

/// What the player is doing. Screen positions are pixels from the top left. While a text field has the focus, keys
/// only type: the actions and reads below do not see them. A press on the UI is not seen either.
namespace Input {

/// Throws when the bindings have no such action.
InputAction& Action(std::string_view name);

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
bool AnyKeyPressed();
/// This frame's characters in UTF-8, with '\b' for backspace and '\n' for return.
const std::string& TypedText();

/// The mouse, or the finger that moved last; the screen's centre while the mouse is captured.
Vec2 PointerPosition();
/// A left click or a finger went down this frame at `PointerPosition`, and not on the UI.
bool WasWorldPressed();

InputDevice LastDevice();
Signal<InputDevice>& OnDeviceChanged();

/// The game's wish. The mouse is captured while this is set and no `FreePointer` is running.
void SetPointerLocked(bool locked);
bool IsPointerCaptured();

} // namespace Input

/// Frees the mouse while it is enabled on an active object. Put one on every screen that is used by pointing.
class FreePointer final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes the colliders of its object answer to a click or a tap that the UI did not take.
class ColliderButton final : public Component {
public:
    float m_Reach = 4; // metres from the camera
    Signal<> onPressed;
};

} // namespace tb
