#pragma once

#include <vector>

/// The samples of every sound effect, each already at its loudness relative to the others.
namespace tb::Effects {

inline constexpr int kSampleRate = 44100;

std::vector<float> DropBox();
std::vector<float> PickUpBox();
std::vector<float> PlaceProduct();
std::vector<float> Coin();
std::vector<float> Banknote();
std::vector<float> OpenDrawer();
std::vector<float> CloseDrawer();
std::vector<float> Scan();
std::vector<float> Payment();
std::vector<float> ServiceBell();
std::vector<float> Click();
std::vector<float> SwitchOn();
std::vector<float> SwitchOff();

} // namespace tb::Effects
