#pragma once

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace tb {

class Customer;

/// Takes customers from the pool, and knows the street points where they come and go.
class CustomerGenerator final : public SceneSingleton<CustomerGenerator> {
public:
    std::vector<Template> m_CustomerPrefabs;
    std::vector<Ref<Object>> SpawningTransforms;

    Ref<Customer> Spawn();
    Ref<Customer> Spawn(Vec3 position);
    void DeSpawn(Ref<Customer> customer);
};

} // namespace tb
