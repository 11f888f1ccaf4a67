#pragma once

namespace tb {

/// The ids of assets/catalogue/furniture.json that have a model.
enum FurnitureId { kShelfId = 1, kFridgeId, kFreezerId, kCrateStandId, kRackId, kCounterId, kPlantId };

/// The furniture managers with a new game's pieces, and the player's modes for moving them. After the player and the
/// stock.
void BuildFurniture();
/// The price managers, the price menu and the notice of changed costs. After the player.
void BuildPricing();

} // namespace tb
