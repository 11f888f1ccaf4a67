/*
 * Spawns a random customer prefab from the pool, either at a random street point with its rotation
 * or at a given position. The caller still has to send the customer to the store.
 */
#include "customers/spawning/CustomerGenerator.h"

#include "customers/shopping/Customer.h"
#include "platform/core/Random.h"
#include "platform/scene/Pool.h"

namespace tb {

Ref<Customer> CustomerGenerator::Spawn() {
    const Ref<Object> point = Random::Pick(SpawningTransforms);
    return Pool::Spawn<Customer>(Random::Pick(m_CustomerPrefabs), point->Position(), point->Rotation(), Owner());
}

Ref<Customer> CustomerGenerator::Spawn(Vec3 position) {
    return Pool::Spawn<Customer>(Random::Pick(m_CustomerPrefabs), position, Quat(), Owner());
}

void CustomerGenerator::DeSpawn(Ref<Customer> customer) { Pool::Despawn(customer); }

} // namespace tb
