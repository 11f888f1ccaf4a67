#pragma once

#include "content/store/StoreLayout.h"
#include "platform/drawing/MeshKit.h"
#include "platform/scene/Object.h"

// Everything that lights up at night is a `Lamp` on an inactive child of `lights`.
namespace tb {

/// How far the scenery goes along x, each way.
inline constexpr float kTownReach = 84;
/// The zebra crossing, in x and z.
inline constexpr Rect kCrossing{{11, StoreLayout::kRoad.min.y}, {14.6f, StoreLayout::kRoad.max.y}};

// Paving.cpp
void AddPaving(Object& street);

// Houses.cpp
void AddHouses(Object& street, Object& lights);
/// Its lit pane goes into `glow`.
void AddHouseWindow(MeshKit& kit, MeshKit& glow, const PartPose& at, Color shutters);

// StreetFurniture.cpp
void AddStreetFurniture(Object& street, Object& lights);
Object& AddNightLight(Object& lights, const PartPose& at, float intensity, float range);

} // namespace tb
