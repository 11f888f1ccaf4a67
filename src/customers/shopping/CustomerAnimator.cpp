/*
 * Drives the animator by named parameters: the walking speed on every update, and triggers or
 * flags when the customer acts. PickUpProductFromDisplay picks a clip by height and
 * FinishAnimation ends it, with m_Bending shared between the two.
 */
#include "customers/shopping/CustomerAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"

namespace tb {

void CustomerAnimator::Update() { m_Animator->SetFloat("Speed", glm::length(m_Agent->Velocity())); }

void CustomerAnimator::SetShopping(bool shopping) { m_Animator->SetBool("Shopping", shopping); }

void CustomerAnimator::PickUpProductFromDisplay(float displayHeight) {
    // With the default limits, 1.5 m is high, 0.6 m is medium with a bend if needed, and 0.3 m is
    // low.
    if (displayHeight >= m_MinimumHeightForHighDisplay) {
        m_Animator->SetTrigger("PickUpProduct_High");
    } else if (displayHeight >= m_MinimumHeightForMediumLowDisplay) {
        m_Animator->SetTrigger("PickUpProduct_Medium");
        if (displayHeight < m_MinimumHeightForMediumDisplay && !m_Bending)
            m_Animator->SetTrigger("Bend Down");
    } else {
        m_Animator->SetTrigger("PickUpProduct_Low");
    }
    m_Bending = true;
}

void CustomerAnimator::FinishAnimation(bool standUp) {
    if (standUp && m_Bending) {
        m_Animator->SetTrigger("Stand Up");
        m_Bending = false;
    }
    // With standUp false, a customer who is bending gets neither trigger.
    if (!m_Bending)
        m_Animator->SetTrigger("Finish Animation");
}

void CustomerAnimator::ExpensiveProduct() { m_Animator->SetTrigger("Expensive Product"); }

void CustomerAnimator::LookForProduct() { m_Animator->SetTrigger("Looking For Product"); }

void CustomerAnimator::HandPayment(bool play) { m_Animator->SetBool("Handing Money", play); }

} // namespace tb
