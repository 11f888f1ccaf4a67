#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

class CanvasGroup;

/// The small "saving" note of the menus.
class SavingCanvas final : public SceneSingleton<SavingCanvas> {
public:
    Ref<CanvasGroup> m_SavingIndicator;
    // Seconds of real time.
    float m_FadeInDuration = 0.2f;
    float m_FadeOutDuration = 0.4f;
    float m_Lifetime = 1.4f;

    void PlaySavingIndicator();
};

} // namespace tb
