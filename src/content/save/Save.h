#pragma once

namespace tb {

/// The scene's `SaveManager` with its error panel, and the `SavingCanvas`. List `SaveManager` first in the start order.
void BuildSave();

} // namespace tb
