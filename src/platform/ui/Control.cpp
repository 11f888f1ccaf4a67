/*
 * Keeps hover and press from pointer events and turns them into a look when the element is placed.
 * A drag out only suspends the press, and a click needs a release inside.
 */
#include "platform/ui/Control.h"

namespace tb {

void Control::OnDisable() {
    UiElement::OnDisable();
    m_Hovered = m_Pressed = false;
}

void Control::Adjust(Placement& placement) const {
    placement.interactable &= m_Interactable;
    // Only the control's own flag greys it here. When the placement arrives not interactable, its
    // look stays as inherited.
    if (!m_Interactable)
        placement.look = ControlLook::Disabled;
    else if (placement.interactable && (m_Pressed || m_Hovered))
        placement.look = m_Pressed ? ControlLook::Pressed : ControlLook::Hovered;
}

void Control::OnPointerDown(const Pointer&) { Change(m_Pressed, true, Stale::Placement); }

void Control::OnPointerDrag(const Pointer& pointer) { Change(m_Pressed, pointer.inside, Stale::Placement); }

void Control::OnPointerUp(const Pointer& pointer) {
    Change(m_Pressed, false, Stale::Placement);
    if (pointer.inside && IsRunning() && Frame().Placed().interactable)
        OnClick(pointer);
}

void Control::OnPointerCancel() { Change(m_Pressed, false, Stale::Placement); }

void Control::OnHover(bool hovered) { Change(m_Hovered, hovered, Stale::Placement); }

} // namespace tb
