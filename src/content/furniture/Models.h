#pragma once

#include "platform/drawing/Mesh.h"

namespace tb {

/// A piece of furniture as it looks: it stands on its origin and faces +z.
struct FurnitureModel {
    MeshPtr mesh;
    Vec3 size;
    std::vector<Vec3> slots; // the middle of each slot's floor
    float tagHeight = 0;     // of a slot's tags, from its floor
};

// What one slot offers to its contents.
inline constexpr Vec3 kDisplaySlotSize{0.56f, 0.34f, 0.40f};
inline constexpr Vec3 kRackSlotSize{0.9f, 0.55f, 0.6f};

const FurnitureModel& ShelfModel();
const FurnitureModel& FridgeModel();
const FurnitureModel& FreezerModel();
const FurnitureModel& CrateStandModel();
const FurnitureModel& RackModel();
const FurnitureModel& PlantModel();

} // namespace tb
