/*
 * Draws from one shared state: the replacement source if one is set, else a seeded 64-bit Mersenne
 * Twister. A call takes at most one draw, so adding or reordering calls changes the values that
 * follow.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <random>

namespace tb::Random {
namespace {

std::mt19937_64 g_Generator;
std::function<double()> g_Source;

// The standard's distributions differ between libraries, so the bits are scaled here.
double Draw() { return g_Source ? g_Source() : double(g_Generator() >> 11) / double((1ull << 53) - 1); }

} // namespace

void Seed(std::uint64_t seed) {
    g_Generator.seed(seed);
    g_Source = {};
}

void SetSource(std::function<double()> source) { g_Source = std::move(source); }

float Value() { return float(Draw()); }

float Range(float min, float max) { return float(min + (double(max) - min) * Draw()); }

int Range(int min, int max) {
    // Widened first, since the distance between two ints can overflow an int.
    const std::int64_t count = std::int64_t(max) - min;
    // Returns without a draw, so an empty range does not advance the sequence.
    if (count <= 0)
        return min;
    // A draw of exactly 1 would reach the excluded maximum, so it is capped: Range(0, 6) gives
    // min(6, 5) = 5.
    return int(min + std::min(std::int64_t(Draw() * double(count)), count - 1));
}

} // namespace tb::Random
