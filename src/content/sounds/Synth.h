#pragma once

#include <cstdint>
#include <vector>

namespace tb {

/// Mixes a mono sound from a few kinds of voice. Times are seconds, pitches hertz. A voice that outlasts the sound
/// carries on at its beginning if the sound is a loop, and is faded out if it is not.
class Synth {
public:
    enum class Kind { OneShot, Loop };

    Synth(float seconds, int sampleRate, Kind kind = Kind::OneShot);

    /// The pitch of a key on the piano, where 69 is the A at 440 Hz.
    static float Note(int key);

    /// A struck sine that falls to a third of its level every `decay` seconds.
    void Ring(float at, float pitch, float gain, float decay, float attack = 0.002f);
    /// A soft mallet on a bar.
    void Chime(float at, float pitch, float gain, float decay);
    /// Metal: its overtones are out of tune with each other.
    void Bell(float at, float pitch, float gain, float decay);
    /// A steady electronic tone.
    void Beep(float at, float length, float pitch, float gain);
    /// A knock whose pitch slides.
    void Thump(float at, float length, float fromPitch, float toPitch, float gain);
    /// A band of noise whose centre slides. It swells for `attack` seconds, then dies away.
    void Rustle(float at, float length, float fromPitch, float toPitch, float gain, float attack = 0.001f);
    /// Adds one quieter repeat of everything so far.
    void Echo(float delay, float gain);

    /// The samples, scaled so that the loudest is at `peak`.
    std::vector<float> Finish(float peak);

private:
    template <class Voice> void Mix(float at, float length, Voice voice);
    float WhiteNoise();

    std::vector<float> m_Samples;
    float m_SampleRate;
    Kind m_Kind;
    std::uint32_t m_NoiseState = 1; // its own, so that making a sound does not disturb the game's random draws
};

} // namespace tb
