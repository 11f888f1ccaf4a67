#pragma once

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace tb {

/// Lends colliders to the cars on the road.
class CarColliderManager final : public SceneSingleton<CarColliderManager> {
public:
    Template m_CarColliderPrefab;

    Ref<Object> SpawnCarCollider();
    void DespawnCarCollider(Ref<Object> carCollider);
};

/// Keeps a borrowed collider on its car for as long as the car is switched on.
class CarSpawnListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Ref<Object> m_Collider;
};

} // namespace tb
