#pragma once

#include "platform/core/Math.h"

namespace tb {

/// A saved pose.
struct TransformData {
    Vec3 Position;
    Quat Rotation;
};

} // namespace tb
