/*
 * Links a component to its object's rectangle, looked up on first use.
 */
#include "platform/ui/UiElement.h"

namespace tb {

UiRect& UiElement::Frame() {
    if (!m_Frame)
        m_Frame = UiRect::Of(Owner());
    return *m_Frame;
}

void UiElement::OnEnable() { Frame().OnElementsChanged(); }

void UiElement::OnDisable() {
    if (m_Frame)
        m_Frame->OnElementsChanged();
}

// Does nothing until Frame() has found the rectangle.
void UiElement::Invalidate(Stale what) {
    if (m_Frame)
        m_Frame->Invalidate(what);
}

} // namespace tb
