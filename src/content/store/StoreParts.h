#pragma once

#include "content/store/Wall.h"

namespace tb {

/// Everything under the roof, in x and z.
inline constexpr Rect kStoreFootprint{{-12, 0}, {12, 20}};

enum class RoomKind { Sales, Storage };

// ShopFront.cpp
/// The wall to the street with all that is on it. Answers the leaf of the storage room's street door.
Object& AddShopFront(Object& store);
/// Covers the windows of a section that stands on the street; empty for any other.
Ref<Object> AddWindowCovers(Object& parent, Rect area);

// Rooms.cpp
/// The walls that never move, and the ceiling.
void AddShell(Object& store);
Object& AddFloor(Object& parent, RoomKind kind, Rect area);
/// What is seen of an area until its floor has risen.
Object& AddBareSlab(Object& parent, Rect area);
/// The walls between the area and the rooms that are open before it.
Object& AddPartitions(Object& parent, RoomKind kind, Rect area, std::span<const Rect> earlier);

// CeilingLamps.cpp
/// Unlit.
void AddCeilingLamps(Object& parent, Rect area);

// Signs.cpp
/// Each faces +z and hangs with its back on the placement.
void AddNameBoard(MeshKit& kit, const PartPose& at, float width);
void AddPoster(MeshKit& kit, const PartPose& at, int design);
void AddGrowthNotice(MeshKit& kit, const PartPose& at);
void AddStoragePlate(MeshKit& kit, const PartPose& at);
/// Pictures of groceries along the top of a sales-floor wall.
void AddFrieze(MeshKit& kit, const Wall& wall, float side);

} // namespace tb
