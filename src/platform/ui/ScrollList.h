#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiElement.h"

namespace tb {

/// A window on content that is longer than itself, moved by the wheel or by a drag, even one that starts on a button.
class ScrollList final : public UiElement, public IPointerHandler {
public:
    enum class Direction { Horizontal, Vertical };

    explicit ScrollList(Direction direction = Direction::Vertical) : m_Axis(int(direction)) {}

    Ref<UiRect> m_Content; // a child, as long as what it holds
    Ref<UiRect> m_Thumb;   // optional: a child, run along the far side at its own thickness while there is more to see

    /// The parent of the items.
    Object& Content() const { return m_Content->Owner(); }
    /// 0 is x, 1 is y.
    int Axis() const { return m_Axis; }
    /// Canvas units from the start, up to `Range`.
    float Position();
    float Range();
    void SetPosition(float position);
    /// Scrolls just far enough.
    void Reveal(UiRect& item);
    /// False when there is nothing to scroll.
    bool Wheel(float notches);

private:
    void OnEnable() override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    bool ArrangeChildren(Vec2 size) override;
    void ArrangeThumb(Vec2 size);
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool KeepsDrag() const override { return true; }
    Routine Glide(float speed);

    int m_Axis;
    float m_Position = 0;
    float m_Range = 0;
    float m_Grip = 0;     // where the pointer is along the axis
    float m_Gain = 1;     // content moved for each unit that the pointer moves
    float m_Stride = 0;   // since `m_MovedAt`
    float m_Speed = 0;    // units a second
    double m_MovedAt = 0; // real time
    RoutineHandle m_Gliding;
};

} // namespace tb
