#pragma once

#include "platform/scene/Component.h"

// Endless pulses on real time, so they go on while the game is paused. Each starts when it is enabled.
namespace tb {

class CanvasGroup;

class UIFadingAnimation final : public Component {
public:
    Ref<CanvasGroup> m_CanvasGroup;
    Vec2 m_FadingRange{0.2f, 1};   // the faded and the full alpha
    float m_AnimationSpeed = 0.6f; // seconds for each half cycle

    /// Starts one more loop.
    void Animate() { StartRoutine(Pulse()); }

private:
    void OnEnable() override { Animate(); }
    Routine Pulse();
};

class UIScaleAnimation final : public Component {
public:
    Ref<Object> m_AnimatedObject;
    float m_AnimationScale = 0.9f;
    float m_AnimationSpeed = 0.6f; // seconds for each half cycle

    /// Starts one more loop.
    void Animate() { StartRoutine(Pulse()); }

private:
    void OnEnable() override { Animate(); }
    Routine Pulse();
};

} // namespace tb
