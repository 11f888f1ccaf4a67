#pragma once

#include "platform/scene/Template.h"
#include "world/catalogue/BoxSize.h"

namespace tb {

/// The box in which furniture of that size arrives.
Template FurnitureBoxTemplate(BoxSize size);

} // namespace tb
