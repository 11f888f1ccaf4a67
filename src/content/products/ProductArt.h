#pragma once

#include "content/products/Package.h"
#include "platform/drawing/Sprite.h"
#include "platform/scene/Template.h"

namespace tb {

Sprite ProductIcon(const Package& package);
/// One object, so that a unit on a shelf costs as little as it can. Its collider is off until a belt needs it.
Template ProductTemplate(std::string name, const Package& package);

} // namespace tb
