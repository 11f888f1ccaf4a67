#pragma once

#include "platform/core/Math.h"

namespace tb {

enum class BoxSize { _8x8x8, _20x10x7, _20x20x10, _20x20x20, _30x20x20, _15x15x15, _40x26x26 };

inline constexpr int kBoxSizeCount = 7;
inline constexpr float kBoxWall = 0.01f; // metres; products stand this far above a box's origin

/// The outside of a closed box in metres: width, height, depth.
constexpr Vec3 BoxDimensions(BoxSize size) {
    constexpr Vec3 kSizes[kBoxSizeCount] = {{0.26f, 0.2f, 0.24f}, {0.42f, 0.18f, 0.26f}, {0.42f, 0.22f, 0.4f},
                                            {0.42f, 0.36f, 0.4f}, {0.6f, 0.36f, 0.42f},  {0.32f, 0.3f, 0.3f},
                                            {0.8f, 0.52f, 0.52f}};
    return kSizes[int(size)];
}

} // namespace tb
