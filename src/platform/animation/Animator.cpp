/*
 * Each late update moves every layer's state machine on, merges the layers into one value per rig
 * channel, applies these to the objects and then raises the collected events. Within a layer a due
 * transition is taken before the clock advances, so the new state already receives this frame's
 * time. Flags and triggers are floats in the same list as the other parameters. OnCreate has to
 * bind all clips first, because posing relies on their channel numbers.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Time.h"

namespace tb {

using Test = AnimatorController::Condition::Test;

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : m_Controller(std::move(controller)), m_Layers(m_Controller->layers.size()) {}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find_if(m_Parameters, [&](const auto& entry) { return entry.first == name; });
    if (found == m_Parameters.end())
        m_Parameters.emplace_back(name, value);
    else
        found->second = value;
}

// A parameter that was never set reads as 0, which is false for a flag or a trigger.
float Animator::Float(std::string_view name) const {
    const auto found = std::ranges::find_if(m_Parameters, [&](const auto& entry) { return entry.first == name; });
    return found == m_Parameters.end() ? 0 : found->second;
}

const std::string& Animator::StateName(int layer) const {
    return m_Controller->layers.at(layer).states[m_Layers[layer].now.state].name;
}

void Animator::OnCreate() {
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        for (const Controller::State& state : m_Controller->layers[i].states)
            m_Layers[i].channels.push_back(m_Rig.Bind(Owner(), state.clip));
    }
    // Sized after all binding, when the number of channels is final.
    m_Pose.resize(m_Rig.ChannelCount());
}

void Animator::OnDisable() {
    m_Parameters.clear();
    // Only the channels survive, as they are bound just once. All else returns to its default: the
    // first state at time 0, without a fade.
    for (LayerRun& run : m_Layers)
        run = {std::move(run.channels)};
}

void Animator::LateUpdate() {
    // While game time stands still, triggers stay set and wait for the next running frame.
    if (Time::Delta() == 0)
        return;
    m_Events.clear();
    // Zero is the resting pose, since the rig adds these values to the rest. Without the reset, a
    // channel that no current clip drives would keep its last value.
    std::ranges::fill(m_Pose, Vec3(0));
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        const Controller::Layer& layer = m_Controller->layers[i];
        if (const Controller::Transition* transition = DueTransition(layer, m_Layers[i]))
            Take(*transition, layer, m_Layers[i]);
        Advance(layer, m_Layers[i]);
        Pose(layer, m_Layers[i]);
    }
    for (std::size_t channel = 0; channel < m_Pose.size(); ++channel)
        m_Rig.Apply(int(channel), m_Pose[channel]);
    // Last, because a listener may set parameters or despawn the object.
    for (const std::string* event : m_Events)
        onEvent.Raise(*event);
}

// Runs before Advance, so `ended` tells of earlier frames: a clip that ends in this frame is left
// in the next one at the earliest.
const AnimatorController::Transition* Animator::DueTransition(const Controller::Layer& layer,
                                                              const LayerRun& run) const {
    const std::string& current = layer.states[run.now.state].name;
    for (const Controller::Transition& transition : layer.transitions) {
        if (!transition.from.empty() && transition.from != current)
            continue;
        if ((transition.waitsForEnd || transition.conditions.empty()) && !run.ended)
            continue;
        const auto& conditions = transition.conditions;
        if (!std::ranges::all_of(conditions, [&](const auto& condition) { return Holds(condition); }))
            continue;
        // A transition into the current state needs a trigger, which Take then uses up. With a
        // flag alone, it would restart the clip on every frame that the flag stays true.
        if (transition.to != current || std::ranges::count(conditions, Test::Trigger, &Controller::Condition::test) > 0)
            return &transition;
    }
    return nullptr;
}

bool Animator::Holds(const Controller::Condition& condition) const {
    const float value = Float(condition.parameter);
    switch (condition.test) {
    case Test::Trigger:
    case Test::IsTrue: return value != 0;
    case Test::IsFalse: return value == 0;
    case Test::Above: return value > condition.threshold;
    case Test::Below: return value < condition.threshold;
    }
    return false;
}

void Animator::Take(const Controller::Transition& transition, const Controller::Layer& layer, LayerRun& run) {
    const auto target = std::ranges::find(layer.states, transition.to, &Controller::State::name);
    if (target == layer.states.end())
        throw std::logic_error("An animator has no state \"" + transition.to + '"');
    // Only the triggers of the chosen transition are used up; others stay set for a later one.
    for (const Controller::Condition& condition : transition.conditions) {
        if (condition.test == Test::Trigger)
            ResetTrigger(condition.parameter);
    }
    // Must precede the switch, because it reads the state being left and its next event.
    RaiseEventsUpTo(std::numeric_limits<float>::max(), layer, run);
    // The old state keeps the time it had. Advance moves only `now`, so the fade starts from a
    // still pose.
    run.before = std::exchange(run.now, {int(target - layer.states.begin())});
    run.fade = transition.fade;
    run.blend = 0;
    run.nextEvent = 0;
    run.ended = false;
}

void Animator::Advance(const Controller::Layer& layer, LayerRun& run) {
    const Controller::State& state = layer.states[run.now.state];
    const float pace = state.speed * (state.speedParameter.empty() ? 1 : Float(state.speedParameter));
    // The fade runs on game time, whatever the clip's pace: a fade of 0.15 seconds gains about a
    // third in a frame of 0.05. A fade of 0 is complete at once and avoids the division.
    run.blend = run.fade > 0 ? std::min(run.blend + Time::Delta() / run.fade, 1.0f) : 1;
    run.now.time += Time::Delta() * pace;
    RaiseEventsUpTo(run.now.time, layer, run);
    if (run.now.time < state.clip.length)
        return;
    // Stays set through later rounds of a looping clip, until a transition is taken. One that
    // waits for the end can therefore leave at any time after the first round.
    run.ended = true;
    RaiseEventsUpTo(std::numeric_limits<float>::max(), layer, run);
    if (state.clip.loops) {
        // The overshoot carries over: with a length of 1, a time of 1.2 becomes 0.2. Events in
        // that first 0.2 are raised by the next Advance.
        run.now.time = Repeat(run.now.time, state.clip.length);
        run.nextEvent = 0;
    }
}

void Animator::RaiseEventsUpTo(float time, const Controller::Layer& layer, LayerRun& run) {
    const auto& events = layer.states[run.now.state].clip.events;
    // The pointers lead into the controller, which this animator holds and which does not change.
    for (; run.nextEvent < events.size() && events[run.nextEvent].time <= time; ++run.nextEvent)
        m_Events.push_back(&events[run.nextEvent].name);
}

void Animator::Pose(const Controller::Layer& layer, const LayerRun& run) {
    const auto lay = [&](const Playing& playing, std::vector<Vec3>& pose) {
        const auto& tracks = layer.states[playing.state].clip.tracks;
        for (std::size_t i = 0; i < tracks.size(); ++i)
            pose[run.channels[playing.state][i]] = tracks[i].curve.Evaluate(playing.time);
    };
    if (run.blend >= 1)
        return lay(run.now, m_Pose);
    // Both poses start from the layers below, so a channel that only one state drives fades to or
    // from their value. With 10 below, 30 in the old state and no track in the new one, a blend of
    // 0.25 gives 25.
    m_FadingPose = m_Pose;
    lay(run.before, m_FadingPose);
    lay(run.now, m_Pose);
    for (std::size_t channel = 0; channel < m_Pose.size(); ++channel)
        m_Pose[channel] = Lerp(m_FadingPose[channel], m_Pose[channel], run.blend);
}

} // namespace tb
