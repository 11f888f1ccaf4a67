/*
 * Shows and hides the zone on the player's furniture signal, to which it listens only while
 * enabled.
 */
#include "world/carrying/PlacementObstacle.h"

#include "world/interaction/PlayerInteraction.h"

namespace tb {

void PlacementObstacle::OnEnable() {
    PlayerInteraction::Instance()->onStartedMovingFurniture.Connect(this, &PlacementObstacle::EnableObstacle);
}

void PlacementObstacle::OnDisable() {
    // The player may already be gone when this is disabled.
    if (const Ref<PlayerInteraction> player = PlayerInteraction::Instance())
        player->onStartedMovingFurniture.Disconnect(this);
}

void PlacementObstacle::EnableObstacle(bool enable) {
    m_ObctacleCanvas->SetActive(enable);
    if (m_UseCollider)
        m_ObctacleCollider->SetActive(enable);
}

} // namespace tb
