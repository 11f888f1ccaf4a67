#pragma once

#include "platform/scene/Object.h"
#include "world/grids/GridLayouts.h"

/// Where item number `itemCount` (from 0) stands on a grid: rows grow along -x, follow one another along +z, and stack
/// in layers. The caller keeps the number below the capacity.
namespace tb::ItemPosition {

Vec3 GetPosition(const ProductGridLayout& layout, int itemCount);
Vec3 GetPosition(const BoxGridLayout& layout, int itemCount);

/// Gives the item the grid's local position, rotation and scale, at once.
void Place(Object& item, const ProductGridLayout& layout, int itemCount);
void Place(Object& item, const BoxGridLayout& layout, int itemCount);

} // namespace tb::ItemPosition
