#include "presentation/widgets/Pulses.h"

#include "platform/ui/CanvasGroup.h"

namespace tb {
namespace {

// Not "until the value is reached": with two loops at work, or equal ends, that could be never or at once.
Wait EndOf(Tween tween) {
    return Until([tween] { return !tween.IsActive(); });
}

} // namespace

Routine UIFadingAnimation::Pulse() {
    for (bool fadeOut = true;; fadeOut = !fadeOut)
        co_await EndOf(m_CanvasGroup->TweenAlpha(m_FadingRange[fadeOut ? 0 : 1], m_AnimationSpeed).OnRealTime());
}

Routine UIScaleAnimation::Pulse() {
    for (bool scaleDown = true;; scaleDown = !scaleDown)
        co_await EndOf(m_AnimatedObject->TweenScale(scaleDown ? m_AnimationScale : 1, m_AnimationSpeed).OnRealTime());
}

} // namespace tb
