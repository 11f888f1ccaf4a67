/*
 * Sets up the furniture of a new game: the placer, the player's interaction modes, the managers
 * with their default pieces, and the boxes that furniture is packed in. BuildFurniture loads
 * tuning/furniture.json once and hands it to BuildPlacer and BuildModes. The player and the box
 * generator must already exist, as both are reached through their Instance(). Default pieces are
 * bare markers with an ID, placed as children of the manager that deals with them.
 */
#include "content/furniture/Furnishing.h"

#include "content/Palette.h"
#include "content/boxes/BoxTemplate.h"
#include "content/catalogue/CatalogueTemplates.h"
#include "content/store/StoreLayout.h"
#include "platform/assets/Assets.h"
#include "platform/drawing/Material.h"
#include "world/boxes/BoxGenerator.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/furniture/Furniture.h"
#include "world/furniture/FurnitureBoxInteraction.h"
#include "world/furniture/FurnitureGenerator.h"
#include "world/furniture/FurnitureManager.h"
#include "world/furniture/FurniturePlacer.h"
#include "world/furniture/MovingInteraction.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/racks/Rack.h"
#include "world/racks/RackManager.h"

namespace tb {

namespace {

/// Only says which piece stands where: its manager replaces it with the real thing, or with what the save holds.
template <class Kind> void AddDefault(Component& manager, int id, float x, float z, float yaw) {
    manager.Owner().AddChild("Default", {x, 0, z}, Yaw(yaw)).Add<Kind>().m_ID = id;
}

void BuildDefaultPieces() {
    DisplayManager& displays = Object::Create("Displays").Add<DisplayManager>();
    // The models face +z, so a yaw of 180 turns their fronts towards -z. The steps follow the
    // model widths: shelves 1.26 wide stand 1.28 apart, fridges of 0.74 stand 0.75 apart and
    // freezers of 1.86 stand 1.88 apart. A wider model needs a wider step here.
    for (const float x : {-2.9f, -1.62f})
        AddDefault<Display>(displays, kShelfId, x, 7.2f, 180);
    for (const float x : {0.2f, 0.95f, 1.7f})
        AddDefault<Display>(displays, kFridgeId, x, 9.58f, 180);
    for (const float x : {3.04f, 4.92f})
        AddDefault<Display>(displays, kFreezerId, x, 9.55f, 180);
    // Stands back to back with the shelves: their backs end at 7.2 + 0.24 = 7.44 and this one's
    // begins at 7.77 - 0.31 = 7.46.
    AddDefault<Display>(displays, kFreezerId, -2.26f, 7.77f, 0);
    for (const float z : {5.7f, 7.05f})
        AddDefault<Display>(displays, kCrateStandId, -5.6f, z, 90);

    RackManager& racks = Object::Create("Racks").Add<RackManager>();
    for (const auto& [x, z, yaw] : kRackPlaces)
        AddDefault<Rack>(racks, kRackId, x, z, yaw);

    FurnitureManager& furniture = Object::Create("Furniture").Add<FurnitureManager>();
    // Only a point in space, with no mesh or collider added here.
    furniture.TrashBin = furniture.Owner().AddChild("Bin Point", StoreLayout::kTrashBin);
    AddDefault<Furniture>(furniture, kPlantId, -5.45f, 9.4f, 0);
}

void BuildPlacer(const AssetNode& tuning) {
    Object& object = Object::Create("Furniture Placer");
    object.Add<FurnitureGenerator>();
    FurniturePlacer& placer = object.Add<FurniturePlacer>();
    // Each figure is read with its permitted range, and none of the ranges includes zero.
    placer.m_MaxRaycastDistanceForward = tuning["placingReach"].Float(1, 10);
    placer.m_MovingObjectSmoothness = tuning["smoothness"].Float(0.05f, 1);
    placer.m_AngleSnapValue = tuning["angleStep"].Float(1, 90);
    placer.m_HologramMaterial = Material::Hologram(Palette::kLeaf);
    placer.m_FurniturePlacingLayer = {Layer::Ground, Layer::Default}; // walls too, or a piece could pass through
}

void BuildModes(const AssetNode& tuning) {
    Object& player = PlayerInteraction::Instance()->Owner();
    player.Add<DisplayInteraction>();
    player.Add<RackInteraction>();
    player.Add<FurnitureInteraction>();
    FurnitureBoxInteraction& carrying = player.Add<FurnitureBoxInteraction>();
    // The bin has a layer of its own, so it must be listed for a carried box to be aimed at it.
    carrying.m_BoxInteractionLayer = {Layer::Default, Layer::TrashBin};
    carrying.m_HoldingInteractionTime = tuning["sellHoldSeconds"].Positive();
}

} // namespace

void BuildFurniture() {
    const AssetNode tuning = Assets::Load("tuning/furniture.json");
    BuildPlacer(tuning);
    BuildModes(tuning);
    BuildDefaultPieces();
    // Adds one template per box size. The list is appended to, so a second call would enter both
    // sizes twice.
    for (const BoxSize size : {BoxSize::_30x20x20, BoxSize::_40x26x26})
        BoxGenerator::Instance()->m_ShelfBoxPrefabs.push_back(FurnitureBoxTemplate(size));
}

} // namespace tb
