#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

/// The game's one random source. The same seed gives the same draws on every machine.
namespace tb::Random {

void Seed(std::uint64_t seed);
/// Replaces the generator with one that answers values in 0..1, until the next `Seed`.
void SetSource(std::function<double()> source);

/// In 0..1, both ends included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// The maximum is excluded; an empty range gives `min`.
int Range(int min, int max);

template <class List> auto& Pick(List& list) {
    if (list.empty())
        throw std::out_of_range("Random::Pick of an empty list");
    return list[Range(0, int(list.size()))];
}

} // namespace tb::Random
