#pragma once

namespace tb {

/// The desk, its screens and the player's mode for it. The player and the game screen must be in the scene already.
void BuildComputer();

} // namespace tb
