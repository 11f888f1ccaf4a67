#pragma once

#include "platform/ui/UiElement.h"

namespace tb {

/// Fades or disables its object's whole branch. A branch that is fully transparent takes no input.
class CanvasGroup final : public UiElement {
public:
    explicit CanvasGroup(float alpha = 1) : m_Alpha(alpha) {}

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { Change(m_Alpha, Clamp01(alpha), Stale::Placement); }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { Change(m_Interactable, interactable, Stale::Placement); }
    /// When false, presses go through the branch.
    bool BlocksInput() const { return m_BlocksInput; }
    void SetBlocksInput(bool blocks) { Change(m_BlocksInput, blocks, Stale::Placement); }

    /// From the alpha that it has when the tween starts.
    Tween TweenAlpha(float to, float duration);

private:
    void Adjust(Placement& placement) const override;

    float m_Alpha;
    bool m_Interactable = true;
    bool m_BlocksInput = true;
};

} // namespace tb
