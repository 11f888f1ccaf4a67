/*
 * Passes each clip event straight to one call on m_Customer, which has to be set before a clip
 * fires.
 */
#include "customers/shopping/CustomerAnimationEventListener.h"

#include "customers/shopping/Customer.h"

namespace tb {

void CustomerAnimationEventListener::HoldItem() { m_Customer->HoldProduct(); }

void CustomerAnimationEventListener::ReleaseItem() { m_Customer->ReleaseProduct(); }

void CustomerAnimationEventListener::AnimationFinished() { m_Customer->SetIsPlayingAnimation(false); }

} // namespace tb
