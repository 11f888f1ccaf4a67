#pragma once

#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"

namespace tb {

/// Turns what a restocker does into the parameters of its animator.
class RestockerAnimationController final : public Component {
public:
    Ref<NavAgent> m_Agent;
    Ref<Animator> m_Animator;

    void SetCarrying(bool carrying) { m_Animator->SetBool("Carrying Box", carrying); }

private:
    void Update() override { m_Animator->SetFloat("Speed", glm::length(m_Agent->Velocity())); }
};

} // namespace tb
