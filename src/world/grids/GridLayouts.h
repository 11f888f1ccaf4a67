#pragma once

#include "world/catalogue/BoxSize.h"

namespace tb {

/// How products stand in a box or on a display slot; `GridLayout3D::GridLayout`.
struct ProductGridLayout {
    BoxSize boxSize = BoxSize::_8x8x8;
    int productCount = 0; // the capacity
    Vec3 firstObjectPosition;
    Vec3 productAngles;
    Vec3 spacing;                      // between the items of a row, between layers, between rows
    glm::ivec2 productPlacement{1, 1}; // items per row, rows per layer
    float scaleMultiplier = 1;

    ProductGridLayout Clone() const { return *this; }
};

/// How boxes of one type stand on a rack slot; `BoxGridLayout3D::GridLayout`.
struct BoxGridLayout {
    BoxSize boxSize = BoxSize::_8x8x8;
    int boxCount = 0; // the capacity
    Vec3 firstBoxPosition;
    Vec3 boxAngle;
    Vec3 spacing;
    glm::ivec2 itemPlacement{1, 1};
    float scaleMultiplier = 1;

    BoxGridLayout Clone() const { return *this; }
};

} // namespace tb
