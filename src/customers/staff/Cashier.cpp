/*
 * Sets animator triggers by name, on cues from the timed routines of AutomatedCheckout.
 */
#include "customers/staff/Cashier.h"

#include "platform/animation/Animator.h"

namespace tb {

void Cashier::ScanAnimation() { m_Animator->SetTrigger("Scan"); }

void Cashier::TakePaymentAnimation() { m_Animator->SetTrigger("Take Payment"); }

} // namespace tb
