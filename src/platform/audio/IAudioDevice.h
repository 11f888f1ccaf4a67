#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

#include <optional>

namespace tb {

/// What the audio library does for the engine.
class IAudioDevice {
public:
    struct Voice {
        float volume = 1;
        float pitch = 1;
        bool loops = false;
        std::optional<Vec3> position; // none: heard alike everywhere
    };

    virtual ~IAudioDevice() = default;

    virtual void Prepare(const AudioClipPtr& clip) = 0;
    /// Answers an id above 0. The id of a voice that has ended is harmless to use.
    virtual int Play(const AudioClipPtr& clip, const Voice& voice) = 0;
    virtual void Adjust(int id, const Voice& voice) = 0;
    virtual void SetPaused(int id, bool paused) = 0;
    virtual void Stop(int id) = 0;
    virtual void SetListener(Vec3 position, Quat rotation, float volume) = 0;
};

} // namespace tb
