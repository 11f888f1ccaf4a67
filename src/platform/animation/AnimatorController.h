#pragma once

#include "platform/animation/AnimationClip.h"

namespace tb {

/// The state machines that an `Animator` runs. Build one once and share it.
struct AnimatorController {
    struct Condition {
        enum class Test { Trigger, IsTrue, IsFalse, Above, Below };

        std::string parameter;
        Test test = Test::Trigger;
        float threshold = 0;
    };

    struct State {
        std::string name;
        AnimationClip clip = {};         // one without tracks lets the layers below show
        std::string speedParameter = {}; // a float that multiplies the clip's pace
        float speed = 1;
    };

    /// Taken when all its conditions hold; without any, when the clip has ended. The first that applies wins.
    struct Transition {
        std::string from; // empty: from any state (a trigger also restarts the state itself)
        std::string to;
        std::vector<Condition> conditions = {};
        float fade = 0.15f; // seconds
        bool waitsForEnd = false;
    };

    /// Starts in its first state. A later layer replaces what its clip has tracks for.
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions = {};
    };

    std::vector<Layer> layers;

    static Condition On(std::string trigger) { return {std::move(trigger)}; }
    static Condition If(std::string flag) { return {std::move(flag), Condition::Test::IsTrue}; }
    static Condition Unless(std::string flag) { return {std::move(flag), Condition::Test::IsFalse}; }
    static Condition Above(std::string value, float limit) { return {std::move(value), Condition::Test::Above, limit}; }
    static Condition Below(std::string value, float limit) { return {std::move(value), Condition::Test::Below, limit}; }
};

} // namespace tb
