/*
 * Turns an item number into a place on a grid, with one calculation behind both layout types, so
 * products and boxes are counted the same way.
 */
#include "world/grids/ItemPosition.h"

namespace tb::ItemPosition {
namespace {

Vec3 OnGrid(Vec3 first, Vec3 spacing, glm::ivec2 placement, int n) {
    // Guards the divisions by x below; every item then stands on the first spot.
    if (placement.x == 0)
        return first;
    const int perLayer = placement.x * placement.y;
    // With 4 items per row and 3 rows per layer, item 17 gives layer 1, row 1 and column 1, so the
    // offset is spacing times (-1, 1, 1).
    const int layer = perLayer == 0 ? 0 : n / perLayer;
    const int row = perLayer == 0 ? 0 : n % perLayer / placement.x;
    return first + spacing * Vec3(-(n % placement.x), layer, row);
}

void Pose(Object& item, Vec3 position, Vec3 angles, float scale) {
    item.SetLocalPosition(position);
    item.SetLocalEuler(angles);
    item.SetLocalScale(scale);
}

} // namespace

Vec3 GetPosition(const ProductGridLayout& layout, int itemCount) {
    return OnGrid(layout.firstObjectPosition, layout.spacing, layout.productPlacement, itemCount);
}

Vec3 GetPosition(const BoxGridLayout& layout, int itemCount) {
    return OnGrid(layout.firstBoxPosition, layout.spacing, layout.itemPlacement, itemCount);
}

void Place(Object& item, const ProductGridLayout& layout, int itemCount) {
    Pose(item, GetPosition(layout, itemCount), layout.productAngles, layout.scaleMultiplier);
}

void Place(Object& item, const BoxGridLayout& layout, int itemCount) {
    Pose(item, GetPosition(layout, itemCount), layout.boxAngle, layout.scaleMultiplier);
}

} // namespace tb::ItemPosition
