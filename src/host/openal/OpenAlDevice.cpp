/*
 * Plays mono clips through OpenAL on a fixed set of 32 sources. Play() takes an idle source,
 * uploads the clip if needed and returns an id, which the later calls use to find the source
 * again. An id lasts until its source is taken for another voice; after that, calls with it do
 * nothing. Sample buffers are kept by clip name until the device is destroyed.
 */
#include "host/openal/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdlib>
#include <map>

namespace tb {

namespace {

// OpenAL's space is right-handed.
Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }

class OpenAlDevice final : public IAudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : m_Device(device), m_Context(context) {
        // Sources and buffers are created in the current context, so this has to come first.
        alcMakeContextCurrent(context);
        for (Channel& channel : m_Channels)
            alGenSources(1, &channel.source);
    }

    ~OpenAlDevice() override {
        // A buffer that is still attached to a source cannot be deleted, so the sources go first.
        // The context must then stop being current before it is destroyed, and the device closes
        // last.
        for (const Channel& channel : m_Channels)
            alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : m_Buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
        alcCloseDevice(m_Device);
    }

    void Prepare(const AudioClipPtr& clip) override {
        // The name is the only key, so two clips with the same name would share the samples of
        // whichever was prepared first.
        if (m_Buffers.contains(clip->name))
            return;
        std::vector<std::int16_t> samples;
        for (const float sample : clip->generate())
            samples.push_back(std::int16_t(std::clamp(sample, -1.0f, 1.0f) * 32767));
        ALuint& buffer = m_Buffers[clip->name];
        alGenBuffers(1, &buffer);
        // The size is in bytes, two for each sample. OpenAL copies the data, so the vector may go
        // away afterwards.
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * 2), clip->sampleRate);
    }

    int Play(const AudioClipPtr& clip, const Voice& voice) override {
        const int id = ++m_LastId;
        const auto channel = std::ranges::find_if(m_Channels, IsIdle);
        // With every source busy the sound is dropped. The id returned belongs to no channel, so
        // the caller can still pass it to Adjust() or Stop() without effect.
        if (channel == m_Channels.end())
            return id;
        Prepare(clip);
        // Adjust() looks the channel up by id, so the id is stored first; the voice is then set
        // before playback so that it does not start with the last sound's volume or position.
        channel->id = id;
        alSourcei(channel->source, AL_BUFFER, ALint(m_Buffers[clip->name]));
        Adjust(id, voice);
        alSourcePlay(channel->source);
        return id;
    }

    void Adjust(int id, const Voice& voice) override {
        const Channel* channel = Find(id);
        if (!channel)
            return;
        const Vec3 position = Mirrored(voice.position.value_or(Vec3(0)));
        alSourcef(channel->source, AL_GAIN, voice.volume);
        alSourcef(channel->source, AL_PITCH, voice.pitch);
        alSourcei(channel->source, AL_LOOPING, voice.loops);
        // A voice without a position is placed at zero relative to the listener, so it follows the
        // listener and does not fade with distance.
        alSourcei(channel->source, AL_SOURCE_RELATIVE, !voice.position);
        // Under OpenAL's default distance model the volume is full up to 2.5 units and halves at
        // 5.
        alSourcef(channel->source, AL_REFERENCE_DISTANCE, 2.5f);
        alSourcefv(channel->source, AL_POSITION, &position.x);
    }

    void SetPaused(int id, bool paused) override {
        if (const Channel* channel = Find(id))
            paused ? alSourcePause(channel->source) : alSourcePlay(channel->source);
    }

    void Stop(int id) override {
        if (const Channel* channel = Find(id))
            alSourceStop(channel->source);
    }

    void SetListener(Vec3 position, Quat rotation, float volume) override {
        const Vec3 at = Mirrored(position), forward = Mirrored(rotation * kForward), up = Mirrored(rotation * kUp);
        const float orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
        alListenerfv(AL_POSITION, &at.x);
        alListenerfv(AL_ORIENTATION, orientation);
        alListenerf(AL_GAIN, volume);
    }

private:
    struct Channel {
        ALuint source = 0;
        // Ids handed out start at 1, so -1 never matches an unused channel.
        int id = -1;
    };

    static bool IsIdle(const Channel& channel) {
        ALint state = 0;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        // A paused source counts as busy, otherwise a new sound could take it before it resumes.
        return state != AL_PLAYING && state != AL_PAUSED;
    }

    const Channel* Find(int id) const {
        const auto found = std::ranges::find(m_Channels, id, &Channel::id);
        return found == m_Channels.end() ? nullptr : &*found;
    }

    ALCdevice* m_Device;
    ALCcontext* m_Context;
    std::array<Channel, 32> m_Channels;
    std::map<std::string, ALuint> m_Buffers; // by the clip's name
    int m_LastId = 0;
};

} // namespace

std::unique_ptr<IAudioDevice> OpenAudioDevice() {
    // It has to be set before the device is opened, and false leaves a value chosen by the user in
    // place.
    setenv("ALSOFT_LOGLEVEL", "0", false); // it reports every sound server that it fails to find
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return {};
    if (ALCcontext* context = alcCreateContext(device, nullptr))
        return std::make_unique<OpenAlDevice>(device, context);
    alcCloseDevice(device);
    return {};
}

} // namespace tb
