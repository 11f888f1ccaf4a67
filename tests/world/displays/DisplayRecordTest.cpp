/*
 * Checks how a display record gets its furniture ID from its number of slots: 8 gives 1, 5 gives
 * 2, and the other counts tried, 6, 3 and 0, give 3.
 */
#include "world/displays/DisplayManager.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

TEST(DisplayRecord, ARecordWithoutAModelTakesItFromItsSlotCount) {
    const struct {
        std::size_t slots;
        int furnitureID;
    } cases[] = {{8, 1}, {5, 2}, {6, 3}, {3, 3}, {0, 3}};
    for (const auto& [slots, furnitureID] : cases) {
        DisplayData record;
        record.DisplaySlots.resize(slots);
        DisplayManager::LoadFurnitureID(record);
        EXPECT_EQ(record.FurnitureID, furnitureID) << slots << " slots";
    }
}

} // namespace
} // namespace tb
