#pragma once

namespace tb {

/// The pause menu, both settings screens, and the HUD buttons that open them. Call it after the player is built.
void BuildPauseMenu();

} // namespace tb
