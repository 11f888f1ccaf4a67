#pragma once

#include "platform/scene/Object.h"

namespace tb {

inline constexpr Vec2 kStaffCardSize{300, 290}; // a row, with its buttons, shows without scrolling

/// Adds a hiring card for everyone in the catalogue to a UI object that lays its children out: "Cashier 1",
/// "Restocker 1" and so on, each with the buttons "Hire" and "Fire".
void BuildStaffCards(Object& parent);

} // namespace tb
