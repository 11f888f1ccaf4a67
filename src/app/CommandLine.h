#pragma once

#include "app/Game.h"

#include <CLI/CLI.hpp>

namespace tb {

/// The options that the game and its tools share.
void AddGameOptions(CLI::App& command, GameOptions& options);
/// Parses the arguments and runs the program. Any failure gives one line and a non-zero status.
int RunCommand(CLI::App& command, int argc, char** argv, const std::function<int()>& run);

} // namespace tb
