#pragma once

namespace tb {

/// The counters of a new game, their payment panels and the player's mode at them. It needs the player's screen.
void BuildCheckouts();

} // namespace tb
