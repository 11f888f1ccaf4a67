#pragma once

namespace tb {

/// Saves and shows the saving note. False only when a save was tried and failed.
bool SaveFromMenu();

} // namespace tb
