#pragma once

#include "platform/scene/Template.h"
#include "world/grids/GridLayouts.h"

namespace tb {

struct BoxSO {
    int ID = -1;
    Template BoxPrefab;
    tb::BoxSize BoxSize = tb::BoxSize::_8x8x8;
    Vec3 PositionOffset; // of a carried box, from the holding point
    BoxGridLayout GridLayout;
};

} // namespace tb
