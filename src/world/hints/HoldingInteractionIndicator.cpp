/*
 * Shows how far a held press has come, driven by the player's events: Start connects them, and the
 * player's onDisable disconnects them again.
 */
#include "world/hints/HoldingInteractionIndicator.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {

void HoldingInteractionIndicator::Start() {
    PlayerInteraction& player = *PlayerInteraction::Instance();
    player.onHoldingStateChanged.Connect(this, &HoldingInteractionIndicator::OnStateChanged);
    player.onHolding.Connect(this, &HoldingInteractionIndicator::OnHolding);
    player.onDisable.Connect(this, &HoldingInteractionIndicator::OnInteractionDisabled);
}

void HoldingInteractionIndicator::OnStateChanged(bool started) { m_Indicator->Owner().SetActive(started); }

void HoldingInteractionIndicator::OnHolding(float percentage) {
    m_Indicator->SetFillAmount(percentage);
    // Hides the ring early in a press: at the default threshold of 0.15, a share of 0.1 gives
    // alpha 0 and a share of 0.15 gives alpha 1.
    m_IndicatorCanvasGroup->SetAlpha(percentage >= m_MinHoldingPercentageToShowIndicator ? 1 : 0);
}

void HoldingInteractionIndicator::OnInteractionDisabled() {
    PlayerInteraction& player = *PlayerInteraction::Instance();
    player.onHoldingStateChanged.Disconnect(this);
    player.onHolding.Disconnect(this);
    player.onDisable.Disconnect(this);
}

} // namespace tb
