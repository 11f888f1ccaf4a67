/*
 * Plays a clip in a routine that evaluates its tracks each frame and hands the values to the rig.
 * AddClip must come before Play, since it binds the tracks to the channels that Show uses.
 */
#include "platform/animation/Animation.h"

#include "platform/core/Time.h"

namespace tb {

Animation& Animation::AddClip(std::string name, AnimationClip clip) {
    // Bound before the clip is moved into the map.
    std::vector<int> channels = m_Rig.Bind(Owner(), clip);
    m_Clips[name] = {std::move(clip), std::move(channels)};
    return *this;
}

void Animation::Play(const std::string& name) {
    Stop();
    if (Owner().ActiveInHierarchy())
        m_Playing = StartRoutine(Run(name));
    else
        SampleEnd(name);
}

void Animation::Sample(const std::string& name, float seconds) {
    Stop();
    Show(m_Clips.At(name), seconds);
}

Routine Animation::Run(std::string name) {
    // A copy, so the run keeps its clip if the entry is replaced while it waits.
    const Bound bound = m_Clips.At(name);
    const AnimationClip& clip = bound.clip;
    // A looping clip of length 0 would spin here without reaching the wait, hence the length test
    // at the end.
    do {
        std::size_t nextEvent = 0;
        Show(bound, 0);
        for (float time = 0; time < clip.length;) {
            co_await NextFrame();
            time += m_OnRealTime ? Time::RealDelta() : Time::Delta();
            Show(bound, time);
            // A long frame can pass several events, and raises them all in order.
            for (; nextEvent < clip.events.size() && clip.events[nextEvent].time <= time; ++nextEvent)
                onEvent.Raise(clip.events[nextEvent].name);
        }
    } while (clip.loops && clip.length > 0);
}

void Animation::Show(const Bound& bound, float seconds) {
    for (std::size_t i = 0; i < bound.channels.size(); ++i)
        m_Rig.Apply(bound.channels[i], bound.clip.tracks[i].curve.Evaluate(seconds));
}

} // namespace tb
