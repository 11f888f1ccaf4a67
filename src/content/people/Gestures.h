#pragma once

#include "platform/animation/AnimatorController.h"

/// How each kind of person moves a `Figure`. Every controller is made once.
namespace tb::Gestures {

using Controller = std::shared_ptr<const AnimatorController>;

const Controller& OfCustomer();
const Controller& OfCashier();
const Controller& OfRestocker();
const Controller& OfPedestrian();

} // namespace tb::Gestures
