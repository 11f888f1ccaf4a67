#pragma once

namespace tb {

/// The root "Store": the building with its sections and lamps, and their managers.
void BuildStore();
/// The same building as a new game has it, with no game behind it: for a backdrop.
void BuildStoreScenery(bool lit);

} // namespace tb
