/*
 * Recipes for the game's short sounds, each computed as a list of samples. Every recipe creates a
 * Synth of fixed length at kSampleRate, mixes voices in at their start times and ends with Finish,
 * which hands the samples over. Gains inside a recipe matter only against each other, because
 * Finish rescales the whole. The number given to Finish sets how loud the effect is beside the
 * others.
 */
#include "content/sounds/Effects.h"

#include "content/sounds/Synth.h"

namespace tb::Effects {
namespace {

/// A rocker that tips over its spring: a light tick, then the snap.
std::vector<float> Rocker(float tickPitch, float snapPitch) {
    Synth sound(0.14f, kSampleRate);
    sound.Ring(0, tickPitch, 0.35f, 0.004f);
    sound.Rustle(0, 0.012f, tickPitch * 2, tickPitch * 2, 0.3f);
    // The snap comes 40 ms after the tick. Its three layers all take their pitch from snapPitch,
    // so they move together when it changes.
    sound.Ring(0.04f, snapPitch, 1, 0.009f, 0.0005f);
    sound.Rustle(0.04f, 0.02f, snapPitch * 2.5f, snapPitch * 2, 0.7f);
    sound.Thump(0.04f, 0.06f, snapPitch / 4, snapPitch / 6, 0.45f);
    return sound.Finish(0.5f);
}

} // namespace

std::vector<float> DropBox() {
    Synth sound(0.34f, kSampleRate);
    sound.Thump(0, 0.22f, 170, 65, 1);
    sound.Ring(0, 260, 0.35f, 0.03f);
    sound.Rustle(0, 0.11f, 800, 350, 1.6f);
    sound.Thump(0.11f, 0.14f, 140, 75, 0.28f); // it settles
    sound.Rustle(0.11f, 0.09f, 700, 400, 0.5f);
    return sound.Finish(0.8f);
}

std::vector<float> PickUpBox() {
    Synth sound(0.28f, kSampleRate);
    sound.Thump(0, 0.09f, 170, 230, 0.45f);
    // The noise swells for 90 ms while its pitch climbs, where DropBox's noise falls.
    sound.Rustle(0.01f, 0.25f, 450, 1700, 1, 0.09f);
    return sound.Finish(0.5f);
}

std::vector<float> PlaceProduct() {
    Synth sound(0.14f, kSampleRate);
    sound.Thump(0, 0.1f, 480, 290, 1);
    sound.Ring(0, 880, 0.3f, 0.014f);
    sound.Rustle(0, 0.025f, 2000, 1400, 0.45f);
    return sound.Finish(0.55f);
}

std::vector<float> Coin() {
    Synth sound(0.42f, kSampleRate);
    sound.Bell(0, 3150, 1, 0.05f);
    // A voice made of rings lasts six decays, so this one would run to 0.075 + 6 * 0.07 = 0.495 s.
    // The sound stops at 0.42 s, and the fade in Finish keeps that cut from clicking.
    sound.Bell(0.075f, 3420, 0.6f, 0.07f);
    sound.Bell(0.125f, 3300, 0.25f, 0.06f);
    return sound.Finish(0.4f);
}

std::vector<float> Banknote() {
    Synth sound(0.24f, kSampleRate);
    sound.Rustle(0, 0.11f, 2200, 4200, 0.6f, 0.04f);
    sound.Rustle(0.08f, 0.03f, 5000, 3800, 0.8f);
    sound.Rustle(0.11f, 0.12f, 3800, 2400, 0.5f, 0.015f);
    return sound.Finish(0.4f);
}

std::vector<float> OpenDrawer() {
    Synth sound(0.9f, kSampleRate);
    sound.Thump(0, 0.05f, 520, 330, 0.5f); // the latch
    sound.Bell(0.04f, 2093, 0.55f, 0.19f);
    sound.Rustle(0.04f, 0.28f, 450, 950, 0.9f, 0.16f);
    sound.Thump(0.29f, 0.12f, 210, 120, 0.6f);
    return sound.Finish(0.6f);
}

std::vector<float> CloseDrawer() {
    Synth sound(0.48f, kSampleRate);
    // The slide of OpenDrawer turned round, with the pitch falling. The thump at 0.18 s lands
    // before this noise ends at 0.22 s.
    sound.Rustle(0, 0.22f, 950, 450, 0.9f, 0.15f);
    sound.Thump(0.18f, 0.16f, 200, 90, 1);
    sound.Ring(0.2f, 1250, 0.3f, 0.012f);
    sound.Bell(0.22f, 3600, 0.07f, 0.04f); // the coins inside
    sound.Bell(0.27f, 4100, 0.05f, 0.04f);
    return sound.Finish(0.6f);
}

std::vector<float> Scan() {
    Synth sound(0.13f, kSampleRate);
    // Key 93 is two octaves above the A at 440 Hz, which gives 1760 Hz.
    sound.Beep(0, 0.1f, Synth::Note(93), 1);
    return sound.Finish(0.28f);
}

std::vector<float> Payment() {
    Synth sound(1, kSampleRate);
    sound.Chime(0, Synth::Note(76), 0.7f, 0.12f);
    sound.Chime(0.08f, Synth::Note(79), 0.8f, 0.14f);
    sound.Chime(0.16f, Synth::Note(84), 1, 0.22f);
    sound.Chime(0.16f, Synth::Note(88), 0.4f, 0.22f);
    return sound.Finish(0.55f);
}

std::vector<float> ServiceBell() {
    Synth sound(1.3f, kSampleRate);
    sound.Bell(0, Synth::Note(86), 0.8f, 0.22f);
    sound.Bell(0.22f, Synth::Note(86), 1, 0.28f);
    return sound.Finish(0.5f);
}

std::vector<float> Click() {
    Synth sound(0.06f, kSampleRate);
    sound.Thump(0, 0.045f, 1150, 720, 1);
    sound.Rustle(0, 0.008f, 3500, 3000, 0.3f);
    return sound.Finish(0.35f);
}

// The pitch rises from tick to snap for on and falls for off.
std::vector<float> SwitchOn() { return Rocker(1100, 1750); }
std::vector<float> SwitchOff() { return Rocker(1400, 850); }

} // namespace tb::Effects
