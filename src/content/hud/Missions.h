#pragma once

namespace tb {

/// The mission cards, at the left middle of the screen.
void BuildMissions();

} // namespace tb
