#pragma once

#include <vector>

namespace tb::Music {

inline constexpr int kSampleRate = 22050;

/// Sixteen slow bars in C major that end where they begin.
std::vector<float> StoreLoop();

} // namespace tb::Music
