#pragma once

#include "customers/spawning/CustomerSettings.h"
#include "platform/scene/Component.h"

namespace tb {

/// Holds the rates at which customers come.
class CustomerSpawnSettingManager final : public Component {
public:
    std::vector<CustomerSpawnSettingSO> m_SpawnSettings;

    /// Draws the seconds until the next customer.
    float GetCustomerSpawningTime() const;
};

} // namespace tb
