/*
 * Shows a window on longer content and moves it by shifting the content's rectangle. The wheel,
 * drags, the thumb and the glide all go through SetPosition, which clamps to the range and marks
 * the layout stale. ArrangeChildren then works out m_Range and places the content and the thumb. A
 * press or a turn of the wheel stops a running glide first, so that the two do not compete.
 */
#include "platform/ui/ScrollList.h"

#include "platform/core/Time.h"

namespace tb {
namespace {

constexpr float kWheelStep = 90;
constexpr float kShortestThumb = 36;
constexpr float kThumbReach = 16;     // how far from its side the mouse can take the thumb
constexpr float kSlowestGlide = 60;   // units a second
constexpr float kFriction = 4;        // the share of its speed that a glide loses in a second
constexpr double kLongestRest = 0.08; // seconds that a finger may rest and still fling the list

} // namespace

void ScrollList::OnEnable() {
    UiElement::OnEnable();
    Frame().SetClips(true);
}

// The content may have become shorter since the position was set.
float ScrollList::Position() { return std::min(m_Position, Range()); }

float ScrollList::Range() {
    // Asked for before the read, because m_Range is set only while the children are arranged.
    Frame().Placed();
    return m_Range;
}

void ScrollList::SetPosition(float position) { Change(m_Position, std::clamp(position, 0.0f, Range()), Stale::Layout); }

void ScrollList::Reveal(UiRect& item) {
    const Affine window = Frame().Placed().toCanvas;
    const Affine& placed = item.LastPlacement().toCanvas;
    const float start = window.Undo(placed.origin)[m_Axis];
    const float beyond = window.Undo(placed * item.Size())[m_Axis] - Frame().Size()[m_Axis];
    // In a window of 300, an item from 280 to 340 scrolls by 40 and one from -50 to 10 by -50. For
    // an item longer than the window, start is the smaller, so its beginning stays in view.
    SetPosition(Position() + std::min(start, std::max(beyond, 0.0f)));
}

bool ScrollList::Wheel(float notches) {
    m_Gliding.Stop();
    SetPosition(Position() - notches * kWheelStep);
    return Range() > 0;
}

float ScrollList::ContentWidth() { return m_Content->PreferredWidth(); }

float ScrollList::ContentHeight(float width) {
    return m_Content->PreferredHeight(m_Axis == 0 ? std::max(width, ContentWidth()) : width);
}

bool ScrollList::ArrangeChildren(Vec2 size) {
    Vec2 content = size;
    content[m_Axis] = std::max(size[m_Axis], m_Axis == 0 ? ContentWidth() : ContentHeight(size.x));
    // An excess of up to half a unit does not make the list scrollable.
    m_Range = content[m_Axis] - size[m_Axis] > 0.5f ? content[m_Axis] - size[m_Axis] : 0;
    m_Position = std::min(m_Position, m_Range);
    Vec2 corner(0);
    corner[m_Axis] = -m_Position;
    m_Content->Arrange({corner, corner + content});
    if (m_Thumb)
        ArrangeThumb(size);
    return true;
}

void ScrollList::ArrangeThumb(Vec2 size) {
    if (m_Range == 0)
        return m_Thumb->Arrange({});
    const float view = size[m_Axis];
    // A view of 400 with a range of 400 gives a thumb of 200, which travels the other 200.
    const float length = std::max(view * view / (view + m_Range), kShortestThumb);
    Rect thumb{size - m_Thumb->WantedSize(), size};
    thumb.min[m_Axis] = (view - length) * m_Position / m_Range;
    thumb.max[m_Axis] = thumb.min[m_Axis] + length;
    m_Thumb->Arrange(thumb);
}

void ScrollList::OnPointerDown(const Pointer& pointer) {
    m_Gliding.Stop();
    m_Grip = pointer.local[m_Axis];
    m_Speed = m_Stride = 0;
    m_MovedAt = Time::RealNow();
    // Content follows the pointer, so the position runs against it. On the thumb, a range of 400
    // over 200 of free track gives a gain of 2 instead.
    m_Gain = -1;
    const Vec2 size = Frame().Size();
    const int across = 1 - m_Axis;
    if (m_Thumb && m_Range > 0 && pointer.IsMouse() && pointer.local[across] > size[across] - kThumbReach)
        m_Gain = m_Range / std::max(size[m_Axis] - m_Thumb->Area().Size()[m_Axis], 1.0f);
}

void ScrollList::OnPointerDrag(const Pointer& pointer) {
    const float moved = (pointer.local[m_Axis] - std::exchange(m_Grip, pointer.local[m_Axis])) * m_Gain;
    SetPosition(Position() + moved);
    m_Stride += moved;
    // Drags at the same instant only add to the stride, which avoids dividing by zero.
    if (const double seconds = Time::RealNow() - m_MovedAt; seconds > 0) {
        m_Speed = Lerp(m_Speed, std::exchange(m_Stride, 0) / float(seconds), 0.6f);
        m_MovedAt = Time::RealNow();
    }
}

void ScrollList::OnPointerUp(const Pointer& pointer) {
    // Only a finger flings, and only if it moved or pressed just before it lifted.
    if (!pointer.IsMouse() && Time::RealNow() - m_MovedAt < kLongestRest)
        m_Gliding = StartRoutine(Glide(m_Speed));
}

Routine ScrollList::Glide(float speed) {
    while (std::abs(speed) > kSlowestGlide) {
        co_await NextFrame();
        SetPosition(Position() + speed * Time::RealDelta());
        // Decay by elapsed time keeps the glide alike at different frame rates.
        speed *= std::exp(-kFriction * Time::RealDelta());
        if (m_Position <= 0 || m_Position >= m_Range)
            break;
    }
}

} // namespace tb
