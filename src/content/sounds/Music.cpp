/*
 * Computes the background music as one list of samples. StoreLoop walks the table of bars, and
 * PlayBar adds each bar's bass, two chords, tune and brush at their times in seconds. The Synth is
 * a loop, so notes still ringing at the end of the last bar carry on over the first one and the
 * seam is not heard. The echoes come after all the bars, since an echo repeats what is already
 * mixed.
 */
#include "content/sounds/Music.h"

#include "content/sounds/Synth.h"

#include <array>

namespace tb::Music {
namespace {

constexpr float kBeat = 0.75f; // seconds
constexpr float kBar = 4 * kBeat;
constexpr float kSwing = 0.1f * kBeat; // how late an off-beat comes

/// Piano keys, where 60 is middle C.
struct Chord {
    int bass;
    std::array<int, 3> keys;
};

// Each chord is a seventh chord with its root in the bass. The keys go from low to high, because
// PlayChord rolls them in this order.
constexpr Chord kCMajor{48, {55, 59, 64}};
constexpr Chord kDMinor{50, {57, 60, 65}};
constexpr Chord kEMinor{52, {55, 59, 62}};
constexpr Chord kFMajor{41, {57, 60, 64}};
constexpr Chord kGMajor{43, {53, 59, 62}};
constexpr Chord kAMinor{45, {55, 60, 64}};

struct Bar {
    Chord chord;
    std::array<int, 8> tune; // a key for each half beat, or 0 to let the last one ring
};

constexpr std::array<Bar, 16> kBars{{
    {kCMajor, {76, 0, 0, 79, 0, 0, 74, 76}},
    {kAMinor, {72, 0, 0, 0, 0, 0, 69, 72}},
    {kDMinor, {74, 0, 0, 77, 0, 0, 76, 72}},
    {kGMajor, {74, 0, 0, 0, 0, 0, 0, 0}},
    {kEMinor, {71, 0, 74, 79, 0, 0, 76, 0}},
    {kAMinor, {81, 0, 0, 79, 76, 0, 0, 0}},
    {kFMajor, {0, 0, 72, 76, 0, 72, 69, 0}},
    {kGMajor, {71, 0, 0, 67, 0, 0, 0, 0}},
    {kFMajor, {0, 69, 72, 76, 81, 0, 0, 0}},
    {kEMinor, {79, 0, 0, 74, 0, 0, 71, 0}},
    {kDMinor, {0, 69, 72, 74, 77, 0, 0, 0}},
    {kCMajor, {76, 0, 0, 0, 0, 0, 0, 0}},
    {kFMajor, {81, 0, 0, 84, 0, 0, 79, 76}},
    {kAMinor, {79, 0, 0, 76, 0, 0, 72, 0}},
    {kDMinor, {74, 0, 77, 0, 0, 69, 72, 0}},
    {kGMajor, {74, 0, 0, 0, 0, 0, 0, 0}},
}};

// Seconds from the start of the bar. Odd indexes are the off-beats and get the swing: index 2
// gives 0.75 s, index 3 gives 1.125 + 0.075 = 1.2 s.
float HalfBeat(std::size_t index) { return float(index) * kBeat / 2 + (index % 2 ? kSwing : 0); }

void PlayChord(Synth& music, float at, const Chord& chord, float gain, float decay) {
    for (int key : chord.keys) {
        music.Ring(at, Synth::Note(key), gain, decay, 0.03f);
        music.Ring(at, Synth::Note(key + 12), gain * 0.2f, decay * 0.4f, 0.02f);
        at += 0.025f; // rolled from the bottom up
    }
}

void PlayBar(Synth& music, float at, const Bar& bar) {
    music.Chime(at, Synth::Note(bar.chord.bass), 0.5f, 0.6f);
    music.Chime(at + HalfBeat(5), Synth::Note(bar.chord.bass), 0.28f, 0.35f);
    PlayChord(music, at, bar.chord, 0.17f, 0.8f);
    PlayChord(music, at + HalfBeat(3), bar.chord, 0.11f, 0.55f);
    for (std::size_t i = 0; i < bar.tune.size(); ++i) {
        if (bar.tune[i] != 0)
            music.Chime(at + HalfBeat(i), Synth::Note(bar.tune[i]), i % 2 ? 0.26f : 0.32f, 0.45f);
        if (i % 4 == 2)
            music.Rustle(at + HalfBeat(i), 0.12f, 3200, 2600, 0.035f, 0.02f); // a brush on beats two and four
    }
}

} // namespace

std::vector<float> StoreLoop() {
    Synth music(float(kBars.size()) * kBar, kSampleRate, Synth::Kind::Loop);
    for (std::size_t i = 0; i < kBars.size(); ++i)
        PlayBar(music, float(i) * kBar, kBars[i]);
    music.Echo(0.083f, 0.18f);
    // This repeats the first echo too, so a faint third copy follows at 0.083 + 0.375 = 0.458 s
    // with a gain of 0.18 * 0.16, about 0.03.
    music.Echo(kBeat / 2, 0.16f);
    return music.Finish(0.6f);
}

} // namespace tb::Music
