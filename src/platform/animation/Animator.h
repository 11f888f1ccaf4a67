#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/Rig.h"
#include "platform/scene/Component.h"

namespace tb {

/// Runs a controller's state machines on its object's tree, on game time. A trigger stays set until a transition takes
/// it. A clip raises all of its events in order: one that is left early raises the rest as it goes. Being disabled
/// resets the states and parameters.
class Animator final : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    Signal<const std::string&> onEvent;

    // A parameter that the controller never reads is kept all the same.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    float Float(std::string_view name) const;
    bool Bool(std::string_view name) const { return Float(name) != 0; }
    const std::string& StateName(int layer = 0) const;

private:
    using Controller = AnimatorController;

    struct Playing {
        int state = 0;
        float time = 0;
    };

    struct LayerRun {
        std::vector<std::vector<int>> channels; // of each state's tracks
        Playing now;
        Playing before;
        float blend = 1; // from `before` to `now`
        float fade = 0;
        std::size_t nextEvent = 0;
        bool ended = false;
    };

    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    const Controller::Transition* DueTransition(const Controller::Layer& layer, const LayerRun& run) const;
    bool Holds(const Controller::Condition& condition) const;
    void Take(const Controller::Transition& transition, const Controller::Layer& layer, LayerRun& run);
    void Advance(const Controller::Layer& layer, LayerRun& run);
    void RaiseEventsUpTo(float time, const Controller::Layer& layer, LayerRun& run);
    void Pose(const Controller::Layer& layer, const LayerRun& run);

    std::shared_ptr<const Controller> m_Controller;
    std::vector<std::pair<std::string, float>> m_Parameters;
    std::vector<LayerRun> m_Layers;
    Rig m_Rig;
    std::vector<Vec3> m_Pose;
    std::vector<Vec3> m_FadingPose;
    std::vector<const std::string*> m_Events;
};

} // namespace tb
