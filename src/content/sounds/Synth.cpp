/*
 * A small software synthesizer. Each kind of voice is a function of time that Mix adds to the
 * shared sample buffer, so voices overlap freely and their order does not matter, except that Echo
 * repeats what came before it and noise draws on one running state. Chime and Bell are built from
 * several Rings. Finish comes last, because it moves the buffer out.
 */
#include "content/sounds/Synth.h"

#include "platform/core/Math.h"

#include <utility>

namespace tb {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kDecaysToSilence = 6;
constexpr float kEdge = 0.006f; // seconds: the shortest fade that does not click

} // namespace

Synth::Synth(float seconds, int sampleRate, Kind kind)
    : m_Samples(std::size_t(seconds * float(sampleRate))), m_SampleRate(float(sampleRate)), m_Kind(kind) {}

float Synth::Note(int key) { return 440 * std::exp2(float(key - 69) / 12); }

// Calls the voice once per sample, in order, which the voices that carry state from sample to
// sample rely on. The start time must not be negative, and a loop needs at least one sample for
// the wrap to work.
template <class Voice> void Synth::Mix(float at, float length, Voice voice) {
    const int count = int(length * m_SampleRate);
    const float step = 1 / m_SampleRate;
    std::size_t index = std::size_t(at * m_SampleRate);
    for (int i = 0; i < count; ++i, ++index) {
        if (index >= m_Samples.size()) {
            if (m_Kind == Kind::OneShot)
                return;
            index %= m_Samples.size();
        }
        m_Samples[index] += voice(float(i) * step);
    }
}

void Synth::Ring(float at, float pitch, float gain, float decay, float attack) {
    // A damped resonator: two multiplications a sample in place of a sine and an exponential.
    const double angle = kTurn * pitch / m_SampleRate;
    // After `decay` seconds the factors multiply to 1/e, about 0.37. Mixing stops after six
    // decays, when the level is near 0.0025.
    const double damping = std::exp(-1.0 / (decay * m_SampleRate));
    const double feedback = 2 * damping * std::cos(angle);
    double value = 0;
    double next = gain * damping * std::sin(angle);
    Mix(at, decay * kDecaysToSilence, [&](float time) {
        const float sample = float(value);
        // Each sample follows from the previous two. The exchange moves `next` into `value` and
        // stores the new one, with the old `value` still used on the right.
        value = std::exchange(next, feedback * next - damping * damping * value);
        return time < attack ? sample * time / attack : sample;
    });
}

void Synth::Chime(float at, float pitch, float gain, float decay) {
    Ring(at, pitch, gain, decay, 0.005f);
    Ring(at, pitch * 2, gain * 0.25f, decay * 0.45f, 0.005f);
    Ring(at, pitch * 4, gain * 0.1f, decay * 0.12f);
}

void Synth::Bell(float at, float pitch, float gain, float decay) {
    Ring(at, pitch, gain, decay, 0.001f);
    // Slightly sharp, so it beats against the main ring: at 2093 Hz the two differ by about 8 Hz.
    Ring(at, pitch * 1.004f, gain * 0.4f, decay * 0.9f, 0.001f);
    Ring(at, pitch * 1.52f, gain * 0.35f, decay * 0.5f, 0.001f);
    Ring(at, pitch * 2.71f, gain * 0.2f, decay * 0.25f, 0.001f);
}

void Synth::Beep(float at, float length, float pitch, float gain) {
    Mix(at, length, [&](float time) {
        const float level = Clamp01(std::min(time, length - time) / kEdge);
        const float phase = kTurn * pitch * time;
        return gain * level * (std::sin(phase) + 0.1f * std::sin(3 * phase));
    });
}

void Synth::Thump(float at, float length, float fromPitch, float toPitch, float gain) {
    float phase = 0;
    Mix(at, length, [&](float time) {
        const float left = 1 - time / length;
        // The phase is summed because the pitch keeps changing; pitch times time would jump. The
        // slide is fastest at the start: from 170 to 65 Hz, halfway through it is at 65 + 0.25 *
        // 105, about 91 Hz.
        phase += kTurn * Lerp(toPitch, fromPitch, left * left) / m_SampleRate;
        return gain * left * left * left * std::sin(phase);
    });
}

void Synth::Rustle(float at, float length, float fromPitch, float toPitch, float gain, float attack) {
    float low = 0;
    float band = 0;
    Mix(at, length, [&](float time) {
        // A state-variable filter, which stays stable while its tuning is below 1.
        const float tuning = std::min(kTurn * Lerp(fromPitch, toPitch, time / length) / m_SampleRate, 0.95f);
        low += tuning * band;
        band += tuning * (WhiteNoise() - low - 0.7f * band);
        // This is 1 when the attack ends and 0 at the end, so swell and decay meet without a step.
        // The attack must be shorter than the length.
        const float left = (length - time) / (length - attack);
        return gain * band * (time < attack ? time / attack : left * left);
    });
}

void Synth::Echo(float delay, float gain) {
    // A copy, because Mix writes to the buffer being repeated and the echo would otherwise feed on
    // itself.
    const std::vector<float> dry = m_Samples;
    std::size_t index = 0;
    Mix(delay, float(dry.size()) / m_SampleRate, [&](float) { return index < dry.size() ? gain * dry[index++] : 0; });
}

std::vector<float> Synth::Finish(float peak) {
    if (m_Kind == Kind::OneShot) {
        // The last sample is multiplied by 0, so the sound ends in silence. This runs before the
        // loudest sample is sought, so the peak is that of the faded sound.
        const std::size_t fade = m_Samples.size() / 8;
        for (std::size_t i = 0; i < fade; ++i)
            m_Samples[m_Samples.size() - 1 - i] *= float(i) / float(fade);
    }
    // Starting above zero keeps a silent sound from dividing by zero.
    float loudest = 1e-6f;
    for (float sample : m_Samples)
        loudest = std::max(loudest, std::abs(sample));
    for (float& sample : m_Samples)
        sample *= peak / loudest;
    return std::move(m_Samples);
}

float Synth::WhiteNoise() {
    // A xorshift generator, whose state must never be 0 or it would stay there. The top 24 bits
    // become a number from -1 to just below 1.
    m_NoiseState ^= m_NoiseState << 13;
    m_NoiseState ^= m_NoiseState >> 17;
    m_NoiseState ^= m_NoiseState << 5;
    return float(m_NoiseState >> 8) / float(1 << 23) - 1;
}

} // namespace tb
