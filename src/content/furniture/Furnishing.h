#pragma once

#include <array>

namespace tb {

/// The ids of assets/catalogue/furniture.json that have a model.
enum FurnitureId { kShelfId = 1, kFridgeId, kFreezerId, kCrateStandId, kRackId, kCounterId, kPlantId };

struct PiecePlace {
    float x, z, yaw;
};
/// The racks of a new game.
inline constexpr std::array<PiecePlace, 4> kRackPlaces{
    {{-11.5f, 2.5f, 90}, {-11.5f, 4.55f, 90}, {-11.5f, 6.6f, 90}, {-6.5f, 6.6f, 270}}};

/// The furniture managers with a new game's pieces, and the player's modes for moving them. After the player and the
/// stock.
void BuildFurniture();
/// The price managers, the price menu and the notice of changed costs. After the player.
void BuildPricing();

} // namespace tb
