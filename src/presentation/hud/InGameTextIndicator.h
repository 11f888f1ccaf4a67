#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace tb {

class CanvasGroup;
class Text;

/// A pooled text that rises from a HUD counter, fades and puts itself away.
class InGameTextIndicator final : public Component {
public:
    static constexpr float m_HeightIncrease = 40;
    static constexpr float m_Duration = 1.4f;     // seconds of game time
    static constexpr float m_FadeOutDelay = 0.5f; // seconds of real time

    Color m_SuccessColor;
    Color m_FailColor;
    Ref<tb::Text> m_Text;
    Ref<CanvasGroup> m_Plate; // carries the text, and is what rises and fades

    Ref<tb::Text> Text() const { return m_Text; }
    void Setup(std::string text, bool success);

private:
    void PlayEffect();
    void Finish();
};

} // namespace tb
