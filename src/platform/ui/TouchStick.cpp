/*
 * Turns a finger's place in the rectangle into a knob offset and a stick value.
 */
#include "platform/ui/TouchStick.h"

namespace tb {

void TouchStick::OnPointerDown(const Pointer& pointer) {
    m_Held = true;
    OnPointerDrag(pointer);
}

void TouchStick::OnPointerDrag(const Pointer& pointer) {
    const Vec2 push = (pointer.local - Frame().Size() * 0.5f) / m_Travel;
    // Shortens only pushes beyond full: a length of 2 becomes 1, while 0.5 stays.
    Push(push / std::max(glm::length(push), 1.0f));
}

void TouchStick::OnPointerCancel() {
    m_Held = false;
    Push(Vec2(0));
}

void TouchStick::Push(Vec2 push) {
    if (m_Knob)
        m_Knob->SetOffset(push * m_Travel);
    const Vec2 value = glm::length(push) < m_DeadZone ? Vec2(0) : Vec2(push.x, -push.y);
    if (std::exchange(m_Value, value) != value)
        onMove.Raise(value);
}

} // namespace tb
