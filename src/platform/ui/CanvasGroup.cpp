/*
 * Folds its alpha and flags into the placement it is given, so fades multiply and an inner group
 * cannot re-enable input.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/PropertyTween.h"

namespace tb {

Tween CanvasGroup::TweenAlpha(float to, float duration) {
    return TweenProperty(*this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

void CanvasGroup::Adjust(Placement& placement) const {
    placement.alpha *= m_Alpha;
    placement.interactable &= m_Interactable;
    placement.takesInput &= m_BlocksInput;
}

} // namespace tb
