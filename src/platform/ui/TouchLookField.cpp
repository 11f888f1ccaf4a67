/*
 * Adds up a finger's movement within one frame.
 */
#include "platform/ui/TouchLookField.h"

#include "platform/core/Time.h"

namespace tb {

Vec2 TouchLookField::Delta() const { return m_DeltaFrame == Time::FrameCount() ? m_Delta : Vec2(0); }

void TouchLookField::OnPointerDown(const Pointer& pointer) {
    m_Held = true;
    m_Last = pointer.local;
}

void TouchLookField::OnPointerDrag(const Pointer& pointer) {
    const Vec2 moved = pointer.local - std::exchange(m_Last, pointer.local);
    // Delta() is zero once the frame has changed, so drags of 3 and 4 in one frame give 7.
    m_Delta = Delta() + Vec2(moved.x, -moved.y);
    m_DeltaFrame = Time::FrameCount();
}

} // namespace tb
