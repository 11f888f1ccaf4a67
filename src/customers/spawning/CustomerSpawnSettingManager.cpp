/*
 * Finds the setting for the current store level and draws a random wait between its two bounds.
 * With no settings at all, the lookup throws.
 */
#include "customers/spawning/CustomerSpawnSettingManager.h"

#include "management/store/StoreLevelManager.h"
#include "platform/core/Random.h"

namespace tb {

float CustomerSpawnSettingManager::GetCustomerSpawningTime() const {
    const int level = StoreLevelManager::Instance()->CurrentLevel();
    const Vec2 range =
        SettingForLevel(m_SpawnSettings, &CustomerSpawnSettingSO::PlayerLevelRange, level).SpawnTimeRange;
    return Random::Range(range.x, range.y);
}

} // namespace tb
