#pragma once

#include "platform/scene/Component.h"

namespace tb {

class CanvasGroup;
class Image;

/// The ring round the aim dot that fills while a press is held.
class HoldingInteractionIndicator final : public Component {
public:
    Ref<Image> m_Indicator;
    Ref<CanvasGroup> m_IndicatorCanvasGroup;
    float m_MinHoldingPercentageToShowIndicator = 0.15f;

    void OnStateChanged(bool started);
    void OnHolding(float percentage);
    void OnInteractionDisabled();

private:
    void Start() override;
};

} // namespace tb
