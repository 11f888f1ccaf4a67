/*
 * Raises the notice while a real-time wait runs, then fades it and switches its object off;
 * disabling stops the movement and returns it to its origin for the next showing.
 */
#include "management/market/CartMaxedIndicator.h"

#include "platform/ui/CanvasGroup.h"

namespace tb {

void CartMaxedIndicator::OnEnable() {
    // The last fade left it at 0.
    m_CanvasGroup->SetAlpha(1);
    Owner().TweenLocalY(-m_TargetY, m_RisingDuration);
    m_Wait = AfterReal(m_FadingTime, [this] {
        m_CanvasGroup->TweenAlpha(0, m_FadingDuration).OnComplete([this] { Owner().SetActive(false); });
    });
}

void CartMaxedIndicator::OnDisable() {
    m_Wait.Kill();
    Owner().KillTweens();
    Owner().SetLocalPosition({});
}

} // namespace tb
