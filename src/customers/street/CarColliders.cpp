/*
 * Lends pooled colliders to cars: each listener borrows one when enabled, moves it after its car
 * every frame, and returns it when disabled.
 */
#include "customers/street/CarColliders.h"

#include "platform/scene/Pool.h"

namespace tb {

Ref<Object> CarColliderManager::SpawnCarCollider() { return Pool::Spawn(m_CarColliderPrefab, Owner()); }

void CarColliderManager::DespawnCarCollider(Ref<Object> carCollider) { Pool::Despawn(carCollider); }

void CarSpawnListener::OnEnable() {
    m_Collider = CarColliderManager::Instance()->SpawnCarCollider();
    LateUpdate();
}

void CarSpawnListener::OnDisable() {
    // The manager may already be gone. The exchange empties m_Collider, so a returned collider is
    // not moved again.
    if (const Ref<CarColliderManager> manager = CarColliderManager::Instance())
        manager->DespawnCarCollider(std::exchange(m_Collider, {}));
}

void CarSpawnListener::LateUpdate() {
    if (m_Collider)
        m_Collider->SetPose(Owner().Position(), LookRotation(Owner().Forward()));
}

} // namespace tb
