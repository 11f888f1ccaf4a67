#pragma once

#include "platform/drawing/MeshRenderer.h"

namespace tb {

/// Adds a child "Shadow": a soft dark patch on the floor under a footprint of that size (x, z), centred at `at`. All
/// of them together take one draw call for each shape. Leave it out of outlines and holograms.
MeshRenderer& AddContactShadow(Object& parent, Vec2 footprint, Vec3 at = {}, float strength = 0.35f);
MeshRenderer& AddRoundShadow(Object& parent, float radius, Vec3 at = {}, float strength = 0.35f);

bool IsContactShadow(const MeshRenderer& renderer);

} // namespace tb
