/*
 * Maps the tracks of clips to shared channels, one for each pair of object and property, and
 * writes values relative to the pose found at binding. Bind hands out the indices that Apply
 * takes.
 */
#include "platform/animation/Rig.h"

#include "platform/scene/Component.h"

namespace tb {

using Property = AnimationClip::Property;

std::vector<int> Rig::Bind(Object& root, const AnimationClip& clip) {
    std::vector<int> channels;
    for (const AnimationClip::Track& track : clip.tracks) {
        const Ref<Object> object = track.path.empty() ? Ref<Object>(root) : root.Find(track.path);
        if (!object)
            throw std::logic_error("A clip drives \"" + track.path + "\", which is not there");
        const auto known = std::ranges::find_if(m_Channels, [&](const Channel& channel) {
            return channel.object == object && channel.property == track.property;
        });
        // For a new pair this is the current size, the very index that the push below fills.
        channels.push_back(int(known - m_Channels.begin()));
        if (known != m_Channels.end())
            continue;
        // In the order of the Property enumerators, which index it.
        const Vec3 rests[] = {object->LocalEuler(), object->LocalPosition(), object->LocalScale()};
        // The rest is read only once per channel, so later clips share it.
        m_Channels.push_back({object, track.property, rests[int(track.property)]});
    }
    return channels;
}

void Rig::Apply(int index, Vec3 value) {
    Channel& channel = m_Channels[index];
    // Remembers the value and skips the object when nothing changed.
    if (std::exchange(channel.shown, value) == value)
        return;
    switch (channel.property) {
    case Property::Turn: return channel.object->SetLocalEuler(channel.rest + value);
    case Property::Move: return channel.object->SetLocalPosition(channel.rest + value);
    // Relative to the rest: 0.5 turns a scale of 2 into 3.
    case Property::Grow: return channel.object->SetLocalScale(channel.rest * (1.0f + value));
    }
}

} // namespace tb
