/*
 * Colours a pooled text by success, moves and fades its plate, then returns it to the pool.
 */
#include "presentation/hud/InGameTextIndicator.h"

#include "platform/scene/Pool.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace tb {

void InGameTextIndicator::Setup(std::string text, bool success) {
    m_Text->SetText(text);
    m_Text->SetColor(success ? m_SuccessColor : m_FailColor);
    PlayEffect();
}

void InGameTextIndicator::PlayEffect() {
    // The fade lasts 1.4 - 0.5 = 0.9 s, so at normal game speed it ends together with the move.
    AfterReal(m_FadeOutDelay, [this] { m_Plate->TweenAlpha(0, m_Duration - m_FadeOutDelay); });
    m_Plate->Owner().TweenLocalY(-m_HeightIncrease, m_Duration).OnComplete([this] { Finish(); });
}

void InGameTextIndicator::Finish() {
    Pool::Despawn(Owner()); // first, since it ends the fade
    m_Plate->SetAlpha(1);
    m_Plate->Owner().SetLocalPosition({});
}

} // namespace tb
