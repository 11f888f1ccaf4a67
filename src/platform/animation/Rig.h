#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Object.h"

namespace tb {

/// The properties that some clips drive in one object tree, each a channel with its resting value.
class Rig {
public:
    /// Answers the channel of each track. Throws when an object is missing.
    std::vector<int> Bind(Object& root, const AnimationClip& clip);
    std::size_t ChannelCount() const { return m_Channels.size(); }
    void Apply(int channel, Vec3 value);

private:
    struct Channel {
        Ref<Object> object;
        AnimationClip::Property property;
        Vec3 rest;
        Vec3 shown;
    };

    std::vector<Channel> m_Channels;
};

} // namespace tb
