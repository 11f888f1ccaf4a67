/*
 * Checks that product and box grids place item n alike: along x first, then by rows in z, then by
 * layers in y.
 */
#include "world/grids/ItemPosition.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

TEST(ItemPosition, FillsRowsThenLayers) {
    // With three columns and two rows, item 7 is 6 + 1: layer 1, row 0, column 1, and columns run
    // towards negative x. Zero columns leave an item at the first position; zero rows keep just
    // the column, 5 % 3 = 2.
    const struct {
        glm::ivec2 placement;
        int n;
        Vec3 steps;
    } cases[] = {
        {{3, 2}, 0, {0, 0, 0}},  {{3, 2}, 4, {-1, 0, 1}}, {{3, 2}, 6, {0, 1, 0}},
        {{3, 2}, 7, {-1, 1, 0}}, {{0, 2}, 5, {0, 0, 0}},  {{3, 0}, 5, {-2, 0, 0}},
    };
    const Vec3 first{1, 2, 3}, spacing{0.1f, 0.2f, 0.15f};
    for (const auto& [placement, n, steps] : cases) {
        const ProductGridLayout products{
            .firstObjectPosition = first, .spacing = spacing, .productPlacement = placement};
        const BoxGridLayout boxes{.firstBoxPosition = first, .spacing = spacing, .itemPlacement = placement};
        EXPECT_EQ(ItemPosition::GetPosition(products, n), first + spacing * steps) << n;
        EXPECT_EQ(ItemPosition::GetPosition(boxes, n), first + spacing * steps) << n;
    }
}

} // namespace
} // namespace tb
