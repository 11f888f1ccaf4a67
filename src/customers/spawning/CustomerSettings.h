#pragma once

#include "platform/core/Math.h"

#include <stdexcept>
#include <vector>

namespace tb {

/// Both ends are included.
struct StoreLevelRange {
    int min = 0;
    int max = 0;

    bool Holds(int level) const { return min <= level && level <= max; }
};

/// What customers want at some store levels. The rates are percent of the product kinds on a list.
struct CustomerStrategySO {
    float DisplayedProductsRate = 0;
    float UnlockedProductsRate = 0;
    float ExpectedProductsRate = 0;
    int MaxProductVariantsCountToBuy = 0;
    int MaxProductCountToBuy = 0; // of one kind
    StoreLevelRange LevelRange;
};

/// How often customers come at some store levels.
struct CustomerSpawnSettingSO {
    Vec2 SpawnTimeRange; // least and most seconds between two customers
    StoreLevelRange PlayerLevelRange;
};

/// The first setting whose range holds the level, else the last.
template <class Setting>
const Setting& SettingForLevel(const std::vector<Setting>& settings, StoreLevelRange Setting::* range, int level) {
    if (settings.empty())
        throw std::out_of_range("There are no customer settings");
    for (const Setting& setting : settings) {
        if ((setting.*range).Holds(level))
            return setting;
    }
    return settings.back();
}

} // namespace tb
