/*
 * Looks furniture up by id and spawns its prefab from the pool, by default turned towards the
 * player.
 */
#include "world/furniture/FurnitureGenerator.h"

#include "platform/scene/Pool.h"
#include "world/catalogue/IDManager.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {

Ref<Object> FurnitureGenerator::SpawnFurniture(int id, Vec3 position, Quat rotation, Ref<Object> parent) {
    const FurnitureSO* furniture = IDManager::Instance()->FurnitureSO(id);
    return furniture ? &Pool::Spawn(furniture->FurniturePrefab, position, rotation, parent) : nullptr;
}

Ref<Object> FurnitureGenerator::SpawnFurniture(int id, Vec3 position) {
    return SpawnFurniture(id, position, FacingPlayer(), Owner());
}

// The reverse of the player's forward direction: if the player looks along +Z, the piece faces -Z.
// Boxes for packed furniture use it too.
Quat FurnitureGenerator::FacingPlayer() { return LookRotation(-PlayerInteraction::Instance()->Owner().Forward()); }

} // namespace tb
