#pragma once

#include "platform/core/Math.h"

#include <optional>

namespace tb {

// The room that a slot offers, in metres. Its origin is the middle of its floor, and +z is towards whoever uses it.
inline constexpr Vec3 kDisplaySlotRoom{0.56f, 0.34f, 0.4f};
inline constexpr Vec3 kRackSlotRoom{0.9f, 0.55f, 0.6f};

/// Equal items spread evenly over a floor, in as few layers as hold them.
struct Packing {
    Vec3 first;
    Vec3 spacing;
    glm::ivec2 placement; // items per row, rows per layer

    /// Nothing when that many do not fit.
    static std::optional<Packing> Fit(int count, Vec3 item, Vec3 room);
    static int Capacity(Vec3 item, Vec3 room);
};

} // namespace tb
