#pragma once

#include "platform/drawing/MeshKit.h"
#include "platform/scene/Component.h"

namespace tb {

class FurniturePlacingMode;
class Label;
class PriceTag;

/// Makes a piece solid, outlined and movable, over floors with these tags. Call it once the piece's renderers exist.
/// `size` is the box that it fills, standing on its origin.
FurniturePlacingMode& MakeMovable(Object& root, Vec3 size, std::vector<std::string> floorTags);
/// Marks, while furniture is being moved, the floor in front of a piece that people need.
void AddInteractionZone(FurniturePlacingMode& mode, Vec3 size);

// Both start hidden, and are read from +z.
Label& AddLabel(Object& slot, Vec3 position, float scale = 1);
PriceTag& AddPriceTag(Object& slot, Vec3 position);

} // namespace tb
