/*
 * Turns a source's state into calls on the audio device, and keeps that state right when there is
 * none. Play, Pause and Stop set the started and paused flags before they need a device, so
 * IsPlaying answers the same in a silent game. Later changes reach only the voice that Play last
 * began; a one-shot's id is dropped, so it cannot be paused or stopped from here.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"

namespace tb {

namespace {

IAudioDevice* Device() { return AudioSystem::Instance().Device(); }

} // namespace

void AudioSource::OnCreate() {
    if (Device() && m_Clip)
        Device()->Prepare(m_Clip);
}

void AudioSource::Play() {
    if (!m_Clip)
        return;
    AudioSystem::Instance().onPlayed.Raise(m_Clip->name);
    m_Started = true;
    // Reads and clears the flag in one step, so a second Play in a row restarts the clip instead
    // of resuming it.
    const bool resumes = std::exchange(m_Paused, false);
    if (!Device())
        return;
    if (resumes)
        return Device()->SetPaused(m_Voice, false);
    // Only the newest id is kept, so the old voice must stop before its id is overwritten.
    Device()->Stop(m_Voice);
    m_Voice = Device()->Play(m_Clip, Voice());
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip) {
    AudioSystem::Instance().onPlayed.Raise(clip->name);
    IAudioDevice::Voice voice = Voice();
    voice.loops = false;
    if (Device())
        Device()->Play(clip, voice);
}

void AudioSource::Pause() {
    // Pausing a source that was not started leaves the flag down, so the next Play begins from the
    // start.
    m_Paused = m_Started;
    if (Device())
        Device()->SetPaused(m_Voice, true);
}

void AudioSource::Stop() {
    m_Started = m_Paused = false;
    if (Device())
        Device()->Stop(m_Voice);
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    if (Device())
        Device()->Adjust(m_Voice, Voice());
}

void AudioSource::SetVolume(float volume) {
    m_Volume = volume;
    if (Device())
        Device()->Adjust(m_Voice, Voice());
}

IAudioDevice::Voice AudioSource::Voice() const {
    return {m_Volume, m_Pitch, m_Loop, m_Positional ? std::optional(Owner().Position()) : std::nullopt};
}

} // namespace tb
