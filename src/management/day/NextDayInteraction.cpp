/*
 * Connects the player's finish-day input to DayCycleManager while enabled, and keeps the hint in
 * step.
 */
#include "management/day/NextDayInteraction.h"

#include "management/day/DayCycleCanvas.h"
#include "management/day/DayCycleManager.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {

void NextDayInteraction::OnEnable() {
    const Ref<PlayerInteraction> player = PlayerInteraction::Instance();
    player->onFinishDay.Connect(this, &NextDayInteraction::FinishTheDay);
    player->onDisable.Connect(this, &NextDayInteraction::OnPlayerInteractionDisable);
    m_DayCycleCanvas->SetFinishTheDay(true);
}

void NextDayInteraction::OnDisable() {
    OnPlayerInteractionDisable();
    m_DayCycleCanvas->SetFinishTheDay(false);
}

// Runs when either the player's interaction or this component is disabled, so it can come twice.
void NextDayInteraction::OnPlayerInteractionDisable() {
    if (const Ref<PlayerInteraction> player = PlayerInteraction::Instance()) {
        player->onFinishDay.Disconnect(this);
        player->onDisable.Disconnect(this);
    }
}

void NextDayInteraction::FinishTheDay() {
    m_DayCycleCanvas->SetFinishTheDay(false);
    // On success this comes back through SetEnableFinishingDay, which disables this component and
    // so drops the connections.
    m_DayCycleManager->FinishTheDay();
}

} // namespace tb
