/*
 * Turns a bare furniture model into something the game can move, highlight and tag. MakeMovable
 * comes first, because it gathers the renderers that exist at that moment and returns the placing
 * mode that AddInteractionZone then extends. Labels and price tags are built separately on a slot,
 * and both get their card, collider and canvas from AddTagFace.
 */
#include "content/furniture/PieceKit.h"

#include "content/ui/Kit.h"
#include "platform/drawing/ContactShadow.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/navigation/NavArea.h"
#include "world/displays/Label.h"
#include "world/furniture/FurniturePlacingMode.h"
#include "world/hints/Highlightable.h"
#include "world/pricing/PriceTag.h"

namespace tb {

namespace {

constexpr float kTagHeight = 0.066f; // metres
// With 66 units to 0.066 m, one canvas unit is one millimetre, so text and icon sizes on a tag can
// be read as millimetres.
constexpr float kTagUnits = 66;

/// A card on a rail, with a collider that is easier to hit than the card itself.
Kit::Widget<Image> AddTagFace(Object& tag, float width, Color color) {
    tag.SetLayer(Layer::Interactable);
    tag.Add<BoxCollider>(Vec3(width + 0.03f, kTagHeight + 0.04f, 0.05f), Vec3(0, 0, 0.01f)).SetTrigger(true);

    // One mesh, a metre wide, serves tags of every width. The scale below stretches it to the face
    // plus 6 mm, and the extra shows as a dark rim.
    static const MeshPtr card = MeshKit().Box({0, 0, 0}, {1, kTagHeight + 0.006f, 0.006f}, Palette::kInk).Build();
    Object& back = tag.AddChild("Card");
    back.SetLocalScale({width + 0.006f, 1, 1});
    tag.Add<Highlightable>().m_RenderersToHighlight = {back.Add<MeshRenderer>(card)};
    tag.SetActive(false);
    // Keeps the canvas in proportion to the tag: a width of 0.14 gives 0.14 / 0.066 * 66 = 140
    // units by 66.
    const Vec2 units(width / kTagHeight * kTagUnits, kTagUnits);
    return Kit::Panel(Kit::WorldCanvas(tag, "Face", {0, 0, 0.005f}, units, width), "Paper", color, 0);
}

} // namespace

FurniturePlacingMode& MakeMovable(Object& root, Vec3 size, std::vector<std::string> floorTags) {
    const Vec3 center = kUp * size.y / 2.0f;
    // A hair smaller than the piece, so that two can stand side by side.
    Object& volume = root.AddChild("Placing");
    volume.SetLayer(Layer::IgnoreRaycast);
    // The height loses 12 cm around the same centre, which keeps the trigger 6 cm off the floor. A
    // piece 2 m high is tested from 0.06 to 1.94.
    volume.Add<BoxCollider>(size - Vec3(0.01f, 0.12f, 0.01f), center).SetTrigger(true);

    FurniturePlacingMode& mode = volume.Add<FurniturePlacingMode>();
    mode.m_Furniture = root;
    mode.m_PlacingTag = std::move(floorTags);
    mode.m_Renderers = root.GetAllInChildren<MeshRenderer>();
    // Contact shadows are dropped from the list, which the highlight below shares. The piece's own
    // shadow is added after this point and so never enters it.
    std::erase_if(mode.m_Renderers, [](const auto& renderer) { return IsContactShadow(*renderer); });
    root.Add<Highlightable>().m_RenderersToHighlight = mode.m_Renderers;

    root.SetLayer(Layer::Furniture);
    mode.m_PhysicalColliders = {root.Add<BoxCollider>(size, center)};
    mode.m_OnlyWhilePlaced = {root.Add<NavObstacle>(size, center), AddContactShadow(root, {size.x, size.z})};
    return mode;
}

void AddInteractionZone(FurniturePlacingMode& mode, Vec3 size) {
    constexpr float kDepth = 0.8f;
    static const MeshPtr square =
        MeshKit().Quad({{0, 0, 0}, Euler(-90, 0, 0)}, {1, 1}, Finish(kWhite).Glowing()).Build();
    static const MaterialPtr paint =
        Material::Make({.surface = Material::Surface::Decal, .color = Palette::kSun.WithAlpha(0.35f)});
    // Centres the zone so that it begins at the piece's front. A piece 0.6 deep has its front at
    // 0.3 and its zone centred on 0.7, from 0.32 to 1.08 after the trim. The small lift keeps it
    // off the floor's plane.
    Object& zone = mode.Furniture().AddChild("Zone", {0, 0.012f, (size.z + kDepth) / 2});
    zone.SetLocalScale({size.x - 0.04f, 1, kDepth - 0.04f});
    zone.Add<MeshRenderer>(square, paint);
    zone.SetActive(false);
    mode.m_InteractionZoneCanvas = zone;
}

Label& AddLabel(Object& slot, Vec3 position, float scale) {
    Object& object = slot.AddChild("Label", position);
    object.SetLocalScale(scale);
    const auto face = AddTagFace(object, 0.14f, Palette::kPaper);
    Label& label = object.Add<Label>();
    // The face is a panel inside the canvas, so its parent is the canvas itself.
    label.m_IconCanvas = face.Owner().Parent();
    label.m_ProductIconImage = Kit::Picture(face, "Icon", {}, Vec2(60)).At(Anchor::kLeft, {4, 0});
    // The icon covers units 4 to 64 from the left, so the count starts at 66 to stay clear of it.
    label.m_ProductCount =
        Kit::Label(face, "Count", "", Theme::kStrong.Sized(40).Centered().OneLine()).Fill({66, 0, 4, 0});
    return label;
}

PriceTag& AddPriceTag(Object& slot, Vec3 position) {
    Object& object = slot.AddChild("Price Tag", position);
    const auto face = AddTagFace(object, 0.18f, Palette::kSun);
    PriceTag& tag = object.Add<PriceTag>();
    tag.m_PriceText = Kit::Label(face, "Price", "", Theme::kStrong.Sized(48).Centered().OneLine());
    return tag;
}

} // namespace tb
