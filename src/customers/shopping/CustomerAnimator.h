#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Animator;
class NavAgent;

/// Turns what a customer does into the parameters of its animator.
class CustomerAnimator final : public Component {
public:
    Ref<Animator> m_Animator;
    Ref<NavAgent> m_Agent;
    // Of a slot, in metres above the customer's feet
    float m_MinimumHeightForHighDisplay = 1.4f;
    float m_MinimumHeightForMediumDisplay = 0.85f;
    float m_MinimumHeightForMediumLowDisplay = 0.45f;

    void SetShopping(bool shopping);
    void PickUpProductFromDisplay(float displayHeight);
    void FinishAnimation(bool standUp);
    void ExpensiveProduct();
    void LookForProduct();
    void HandPayment(bool play);

private:
    void Update() override;
    void OnDisable() override { m_Bending = false; }

    bool m_Bending = false;
};

} // namespace tb
