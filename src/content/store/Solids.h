#pragma once

#include "platform/scene/Object.h"

// What can be stood on and walked into. None of it is drawn. Boxes are in the parent's space.
namespace tb {

/// A floor at y = 0 over an area in x and z, for the player and the walkers. It is named after its tag.
Object& AddGround(Object& parent, const std::string& tag, Rect area);
/// Stops the player, boxes and rays, and walkers go round it.
void AddObstacle(Object& object, Bounds box);

} // namespace tb
