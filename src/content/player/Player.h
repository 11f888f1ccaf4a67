#pragma once

namespace tb {

/// The root "Player", with the modes for product boxes. Other builders add their own modes to it.
void BuildPlayer();

} // namespace tb
