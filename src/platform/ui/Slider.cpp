/*
 * Turns a pointer position along the track into a clamped value and moves the fill and handle to
 * match. Presses and drags go through SetValue, which raises the signal only on a change.
 */
#include "platform/ui/Slider.h"

namespace tb {

void Slider::SetRange(float min, float max) {
    m_Min = min;
    // A maximum below the minimum collapses the range to the minimum.
    m_Max = std::max(min, max);
    SetValue(m_Value);
}

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before)
        onValueChanged.Raise(m_Value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamping comes last, so a limit that is not whole can still be the value.
    m_Value = std::clamp(m_WholeNumbers ? std::round(value) : value, m_Min, m_Max);
    const float fraction = InverseLerp(m_Min, m_Max, m_Value);
    if (m_Fill)
        m_Fill->SetAnchors({0, 0}, {fraction, 1});
    if (m_Handle)
        m_Handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    Follow(pointer);
}

void Slider::OnPointerDrag(const Pointer& pointer) { Follow(pointer); }

void Slider::Follow(const Pointer& pointer) {
    UiRect& track = m_Track ? *m_Track : Frame();
    // At 50 along a track of 200, a range of 0 to 10 gives 2.5. Without a point the value stays.
    if (const std::optional<Vec2> point = track.ScreenToLocal(pointer.position))
        SetValue(Lerp(m_Min, m_Max, InverseLerp(0, track.Size().x, point->x)));
}

} // namespace tb
