#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiElement.h"

namespace tb {

/// An unseen area that a finger drags to look around. A tap on it still reaches the world.
class TouchLookField final : public UiElement, public IPointerHandler {
public:
    bool IsHeld() const { return m_Held; }
    /// This frame's movement in canvas units, with y up.
    Vec2 Delta() const;

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { m_Held = false; }
    void OnPointerCancel() override { m_Held = false; }
    bool IsSeeThrough() const override { return true; }

    bool m_Held = false;
    Vec2 m_Last{0};
    Vec2 m_Delta{0};
    long m_DeltaFrame = -1;
};

} // namespace tb
