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

const FurnitureModel& ShelfModel();
const FurnitureModel& FridgeModel();
const FurnitureModel& FreezerModel();
const FurnitureModel& CrateStandModel();
const FurnitureModel& RackModel();
const FurnitureModel& PlantModel();

} // namespace tb
