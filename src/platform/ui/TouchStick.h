#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiElement.h"

namespace tb {

/// An on-screen stick, centred in its rectangle.
class TouchStick final : public UiElement, public IPointerHandler {
public:
    Ref<UiRect> m_Knob;
    float m_Travel = 64;     // canvas units from the centre to a full push
    float m_DeadZone = 0.1f; // of a full push
    /// With y up, at most 1 long; zero on release.
    Signal<Vec2> onMove;

    bool IsHeld() const { return m_Held; }
    Vec2 Value() const { return m_Value; }

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { OnPointerCancel(); }
    void OnPointerCancel() override;
    bool KeepsDrag() const override { return true; }
    void Push(Vec2 push);

    bool m_Held = false;
    Vec2 m_Value{0};
};

} // namespace tb
