#pragma once

#include "platform/drawing/Sprite.h"
#include "platform/scene/Template.h"
#include "world/catalogue/BoxSize.h"

namespace tb {

// What the catalogue's data assets point at. None of them touches the scene until it is instantiated.
Template BoxTemplate(int id, BoxSize size);
Template FurnitureTemplate(int id);
Sprite FurnitureIcon(int id);

} // namespace tb
