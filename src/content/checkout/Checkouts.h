#pragma once

#include <array>

namespace tb {

/// Metres into the checkout zone: one counter behind the other, with their lines towards the entrance.
inline constexpr std::array kCounterDepths{1.35f, 4.2f};

/// The counters of a new game, their payment panels and the player's mode at them. It needs the player's screen.
void BuildCheckouts();

} // namespace tb
