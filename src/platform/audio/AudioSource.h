#pragma once

#include "platform/audio/IAudioDevice.h"
#include "platform/scene/Component.h"

namespace tb {

/// Plays one clip, on real time. Disabling it stops the sound.
class AudioSource final : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = {}) : m_Clip(std::move(clip)) {}

    AudioClipPtr m_Clip;
    bool m_Loop = false;
    bool m_Positional = false; // heard from its object's place

    /// From the start, or on from a pause.
    void Play();
    /// Over whatever is playing.
    void PlayOneShot(const AudioClipPtr& clip);
    void Pause();
    void Stop();
    /// Only for a loop: it was started, and not paused or stopped since.
    bool IsPlaying() const { return m_Started && !m_Paused; }

    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    IAudioDevice::Voice Voice() const;

    float m_Pitch = 1;
    float m_Volume = 1;
    int m_Voice = 0;
    bool m_Started = false;
    bool m_Paused = false;
};

} // namespace tb
