#pragma once

#include "playtest/Playtest.h"

namespace tb {

/// Runs one command and answers its own fields. Throws when it is not ok.
Json RunPlaytestCommand(Playtest& game, std::string_view line);

// Each command gets the rest of its line.
Json GotoCommand(Playtest& game, std::string_view path);
Json AimCommand(Playtest& game, std::string_view path);
Json UiCommand(Playtest& game, std::string_view);
Json PressCommand(Playtest& game, std::string_view path);
Json AutoplayCommand(Playtest& game, std::string_view rest);
Json FindCommand(Playtest& game, std::string_view className);
Json ShotCommand(Playtest& game, std::string_view file);
Json StateCommand(Playtest& game, std::string_view);
Json MonkeyCommand(Playtest& game, std::string_view frames);
Json StatsCommand(Playtest& game, std::string_view);
Json CensusCommand(Playtest& game, std::string_view limit);

} // namespace tb
