#pragma once

#include "platform/scene/Template.h"

namespace tb {

/// A checkout counter. Its customers stand on the +z side and the cashier on the other.
Template CheckoutTemplate();

} // namespace tb
