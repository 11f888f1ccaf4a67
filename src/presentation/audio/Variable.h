#pragma once

#include <string>

/// The game's own preferences. Setting one does not force the store to disk.
namespace tb::Variable {

/// The switch of all music and effects.
bool isOnMusic();
void SetIsOnMusic(bool on);
bool isOnSound();
void SetIsOnSound(bool on);
/// The app that was opened last on the store's computer.
std::string appNameComputer();
void SetAppNameComputer(const std::string& name);

} // namespace tb::Variable
