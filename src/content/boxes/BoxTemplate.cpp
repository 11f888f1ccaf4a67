/*
 * Builds the objects for product boxes and furniture boxes. Both start with the same physics,
 * cardboard body, four flaps and sticker child, made by the shared helpers; then each gets its own
 * components, wired to one another by reference. The body's renderer and those of the flaps end up
 * in one list, which serves both highlighting and placing. The templates at the end wrap this in
 * functions that build a box on a given root.
 */
#include "content/boxes/BoxTemplate.h"

#include "content/boxes/Cardboard.h"
#include "content/catalogue/CatalogueTemplates.h"
#include "platform/assets/Assets.h"
#include "platform/physics/RigidBody.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxFlaps.h"
#include "world/boxes/BoxLabel.h"
#include "world/boxes/BoxPlacingMode.h"
#include "world/boxes/BoxRescue.h"
#include "world/carrying/Throwable.h"
#include "world/catalogue/FurnitureSO.h"
#include "world/furniture/FurnitureBox.h"
#include "world/furniture/FurnitureBoxPlacingMode.h"
#include "world/hints/Highlightable.h"

namespace tb {
namespace {

// Appends each flap's renderer to the given list, which should already hold the body's, so that
// the caller's copies of it cover the whole box.
BoxFlaps& AddFlaps(Object& root, Vec3 size, Highlightable::Renderers& renderers) {
    BoxFlaps& flaps = root.Add<BoxFlaps>();
    flaps.m_Duration = Box::m_AnimationTransitionTime;
    // Two facing flaps of this length leave a gap of 2 mm in the middle of the box's depth.
    const float length = size.z / 2 - 0.001f;
    for (int side = 0; side < 4; ++side) {
        const bool outer = side % 2 == 0;
        const float yaw = 90.0f * float(side);
        const Vec3 outwards = Yaw(yaw) * -kForward;
        // Outer flaps lie on the inner ones. With boards 4 mm thick, their middles are 2 mm and 6
        // mm below the top, so the two layers touch without sharing space.
        const float height = size.y - Cardboard::kFlapThickness * (outer ? 0.5f : 1.5f);
        Object& hinge = root.AddChild("Flap", outwards * (outer ? size.z : size.x) / 2.0f + kUp * height);
        renderers.push_back(hinge.Add<MeshRenderer>(Cardboard::Flap(outer)));
        const Vec3 scale{outer ? size.x : size.z - 0.004f, 1, length};
        flaps.m_Flaps.push_back({hinge, yaw, scale, std::min(length, size.y * 0.55f), outer});
    }
    // Comes after the loop, which gives the hinges just a position; their yaw and scale are in the
    // list that BoxFlaps now holds.
    flaps.Sample(false);
    return flaps;
}

// The mesh is null at first because the contents are not known yet; the box is given a function
// that makes it. The material is shared by the stickers of both kinds of box.
MeshRenderer& AddStickers(Object& root) {
    static const MaterialPtr printed = Material::Make({.surface = Material::Surface::Decal});
    return root.AddChild("Icon").Add<MeshRenderer>(nullptr, printed);
}

BoxLabel& AddLabel(Object& root) {
    MeshRenderer& stickers = AddStickers(root);
    BoxLabel& label = stickers.Owner().Add<BoxLabel>();
    label.m_Renderer = stickers;
    label.m_MeshOf = Cardboard::Stickers;
    return label;
}

void AddPhysics(Object& root, Vec3 size) {
    const AssetNode tuning = Assets::Load("tuning/player.json")["boxes"];
    root.SetLayer(Layer::Box);
    // The box stands on its origin, so the collider's middle is raised by half the height.
    root.Add<BoxCollider>(size, kUp * size.y / 2.0f);
    root.Add<RigidBody>().m_Mass = tuning["mass"].Positive();
    Throwable& throwable = root.Add<Throwable>();
    throwable.m_ForceForwards = tuning["throwForwards"].Float(0, 100);
    throwable.m_ForceUpwards = tuning["throwUpwards"].Float(0, 100);
    root.Add<BoxRescue>();
}

void BuildBox(Object& root, int id, BoxSize size) {
    AddPhysics(root, BoxDimensions(size));
    Box& box = root.Add<Box>();
    box.m_ID = id;
    box.m_RenderersToHighlight = {root.Add<MeshRenderer>(Cardboard::Body(size))};
    // The list must hold the body before this call adds the flaps, and the copies for
    // Highlightable and BoxPlacingMode must be taken after it.
    box.m_Animation = AddFlaps(root, BoxDimensions(size), box.m_RenderersToHighlight);
    box.m_ProductIconImage = AddLabel(root);
    box.m_IconCanvas = box.m_ProductIconImage->Owner();
    box.m_ProductsParent = root.AddChild("Products");
    root.Add<Highlightable>().m_RenderersToHighlight = box.m_RenderersToHighlight;

    BoxPlacingMode& placing = root.Add<BoxPlacingMode>();
    placing.m_Box = box;
    placing.m_Renderers = box.m_RenderersToHighlight;
    placing.m_ProductsParent = box.m_ProductsParent;
    placing.m_IconCanvas = box.m_IconCanvas;
    placing.m_ExcludeTag = {"Player"};
}

// FurnitureBox is given no list of renderers here, so the placing mode's own list collects the
// body and the flaps, and the highlight copies it from there.
void BuildFurnitureBox(Object& root, BoxSize size) {
    const Vec3 outside = BoxDimensions(size);
    AddPhysics(root, outside);
    FurnitureBoxPlacingMode& placing = root.Add<FurnitureBoxPlacingMode>();
    FurnitureBox& box = root.Add<FurnitureBox>();
    placing.m_Renderers = {root.Add<MeshRenderer>(Cardboard::Body(size))};
    box.m_Size = size;
    box.m_Animation = AddFlaps(root, outside, placing.m_Renderers);
    box.m_ShelfIconImage = AddStickers(root);
    box.m_IconMesh = Cardboard::FurnitureStickers;
    // An outside 0.4 high and 0.6 deep gives (0, -0.4, 0.15).
    box.m_PositionOffset = {0, -outside.y, outside.z / 2 - 0.15f};
    box.m_FurnitureSpawnPosition = root.AddChild("Spawn");
    root.Add<Highlightable>().m_RenderersToHighlight = placing.m_Renderers;

    placing.m_Box = box;
    placing.m_IconCanvas = box.m_ShelfIconImage->Owner();
    placing.m_ExcludeTag = {"Player"};
}

} // namespace

// The size is captured by value because the function runs after this call has returned.
Template FurnitureBoxTemplate(BoxSize size) {
    return {"Furniture Box", [size](Object& root) { BuildFurnitureBox(root, size); }};
}

Template BoxTemplate(int id, BoxSize size) {
    return {"Box", [id, size](Object& root) { BuildBox(root, id, size); }};
}

} // namespace tb
