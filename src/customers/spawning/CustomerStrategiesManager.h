/*
 * Picks the shopping-list rules that fit the current store level.
 */
#pragma once

#include "customers/spawning/CustomerSettings.h"
#include "management/store/StoreLevelManager.h"

namespace tb {

/// Holds the rules for shopping lists.
class CustomerStrategiesManager final : public SceneSingleton<CustomerStrategiesManager> {
public:
    // CustomerManager keeps the address of an element, so changing this vector can leave that
    // pointer dangling.
    std::vector<CustomerStrategySO> m_CustomerStrategies;

    const CustomerStrategySO& CurrentStrategy() const {
        return SettingForLevel(m_CustomerStrategies, &CustomerStrategySO::LevelRange,
                               StoreLevelManager::Instance()->CurrentLevel());
    }
};

} // namespace tb
