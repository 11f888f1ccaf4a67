#pragma once

#include "platform/scene/Component.h"

namespace tb {

class CanvasGroup;

/// The cart-full notice: each time its object is shown it rises, fades and hides itself.
class CartMaxedIndicator final : public Component {
public:
    Ref<CanvasGroup> m_CanvasGroup;
    float m_FadingTime = 1.2f; // seconds of real time before the fade
    float m_FadingDuration = 0.4f;
    float m_TargetY = 30; // UI units
    float m_RisingDuration = 1.2f;

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween m_Wait;
};

} // namespace tb
