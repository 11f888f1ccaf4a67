/*
 * Generates the effects and the store music as samples and checks their loudness, length and ends
 * without playing them.
 */
#include "content/sounds/Effects.h"
#include "content/sounds/Music.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

void ExpectAudibleAndUnclipped(const std::vector<float>& samples) {
    // Samples of either sign must stay below 0.9 in size, while the peak that proves a sound
    // audible is sought among the positive ones.
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.9f; }));
    EXPECT_GT(std::ranges::max(samples), 0.2f);
}

TEST(Sounds, EffectsAreShortAndEndInSilence) {
    using namespace Effects;
    for (const auto make : {DropBox, PickUpBox, PlaceProduct, Coin, Banknote, OpenDrawer, CloseDrawer, Scan, Payment,
                            ServiceBell, Click, SwitchOn, SwitchOff}) {
        const std::vector<float> samples = make();
        ExpectAudibleAndUnclipped(samples);
        EXPECT_LT(samples.size(), 2u * kSampleRate);
        // A sound that stops at any other value would end in a click.
        EXPECT_EQ(samples.back(), 0);
    }
}

TEST(Sounds, TheMusicLoopsWithoutAClick) {
    const std::vector<float> samples = Music::StoreLoop();
    ExpectAudibleAndUnclipped(samples);
    // The loop jumps from the last sample to the first, so a gap between them would be heard.
    EXPECT_NEAR(samples.front(), samples.back(), 0.01f);
}

} // namespace
} // namespace tb
