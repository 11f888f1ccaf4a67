#pragma once

#include "platform/core/Math.h"

#include <array>

namespace tb {

/// From the storage room's inner door: in a row along the wall, clear of the doorway.
inline constexpr std::array kRestockerPlaces{Vec3(-0.6f, 0, -1.3f), Vec3(-0.6f, 0, -2), Vec3(-0.6f, 0, -2.7f)};

/// The roots "Customers" and "Staff": who sends them, where they come from and where they wait.
void BuildPeople();

} // namespace tb
