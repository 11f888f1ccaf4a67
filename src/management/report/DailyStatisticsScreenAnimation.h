#pragma once

#include "platform/scene/Component.h"

namespace tb {

class CanvasGroup;

/// Fades the report's elements in one after another, and out together. It runs on real time, since the game is paused.
class DailyStatisticsScreenAnimation final : public Component {
public:
    std::vector<Ref<CanvasGroup>> m_UIElements;
    float m_FadeInDurationPerElement = 0.1f; // seconds
    float m_IntervalBetweenElements = 0.03f;
    float m_FadeOutDurationOfTheScreen = 0.2f;

    void Open();
    void Close();

private:
    Sequence m_Fade;
};

} // namespace tb
