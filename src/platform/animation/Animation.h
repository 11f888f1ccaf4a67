#pragma once

#include "platform/animation/Rig.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace tb {

/// Plays named clips on its object's tree, one at a time. The first clip added is the default.
class Animation final : public Component {
public:
    bool m_OnRealTime = false;
    Signal<const std::string&> onEvent;

    Animation& AddClip(std::string name, AnimationClip clip);
    void Play(const std::string& name);
    void Play() { Play(DefaultClip()); }
    void Stop() { m_Playing.Stop(); }
    bool IsPlaying() const { return m_Playing.IsRunning(); }
    /// Stops, and shows the clip at that time.
    void Sample(const std::string& name, float seconds);
    void SampleEnd(const std::string& name) { Sample(name, m_Clips.At(name).clip.length); }
    const std::string& DefaultClip() const { return m_Clips.begin()->first; }

private:
    struct Bound {
        AnimationClip clip;
        std::vector<int> channels;
    };

    Routine Run(std::string name);
    void Show(const Bound& bound, float seconds);

    OrderedMap<std::string, Bound> m_Clips;
    Rig m_Rig;
    RoutineHandle m_Playing;
};

} // namespace tb
