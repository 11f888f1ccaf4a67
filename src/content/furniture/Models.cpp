/*
 * Models the furniture from boxes, extrusions and other simple solids, in metres, with the origin
 * on the floor and the front towards +z. Each Make function returns the mesh with its overall
 * size, the floor positions of its slots and the height of the tag rail relative to a slot's
 * floor. Boards and slots are mostly placed from the same list of heights, so that goods rest on
 * the boards. The public functions go through Once, which builds a model at the first request and
 * then hands out the same one.
 */
#include "content/furniture/Models.h"

#include "content/Palette.h"
#include "platform/drawing/MeshKit.h"
#include "platform/drawing/Painter.h"

namespace tb {

namespace {

using namespace Palette;

/// Row by row from the bottom, each from the shopper's left.
std::vector<Vec3> SlotGrid(int columns, float width, std::initializer_list<float> heights) {
    std::vector<Vec3> slots;
    for (const float y : heights) {
        // Columns are centred on x = 0 and start at +x, which is on the left of someone facing the
        // front. Two columns of 0.59 give 0.295 and -0.295; a single column gives 0 whatever the
        // width, so the fridge can pass 0.
        for (int column = 0; column < columns; ++column)
            slots.emplace_back((float(columns - 1) / 2 - float(column)) * width, y, 0.01f);
    }
    return slots;
}

void AddPictogram(MeshKit& kit, Vec3 at, float size, const char* icon, Color back) {
    // Painted on the colour of the panel behind it, so that only the white icon stands out.
    const Sprite picture =
        Sprite::Generate(96, 96, [=](Painter& painter) { painter.Fill(back).Icon(icon, Vec2(48), 84, kWhite); });
    kit.Quad(at, Vec2(size), picture);
}

FurnitureModel MakeShelf() {
    constexpr Vec3 size{1.26f, 1.98f, 0.48f};
    const auto heights = {0.16f, 0.58f, 1.0f, 1.42f};
    MeshKit kit;
    kit.Box({0, 0.96f, -0.22f}, {1.2f, 1.88f, 0.03f}, kSand.Lighter(0.45f));
    kit.BevelBox({0, 0.05f, -0.02f}, {1.2f, 0.1f, 0.42f}, 0.01f, kSlate);
    for (const float x : {-0.61f, 0.61f})
        kit.BevelBox({x, 0.92f, 0}, {0.04f, 1.84f, size.z}, 0.012f, kWood);
    for (const float y : heights) {
        // The centre lies half a thickness below y, so the top of the board is exactly at the
        // slot's height.
        kit.Box({0, y - 0.012f, 0}, {1.18f, 0.024f, 0.44f}, kPaper);
        // The rail's centre is 0.035 below the board's top, the same figure that is returned as
        // the tag height. Move both together, or the tags leave the rail.
        kit.BevelBox({0, y - 0.035f, 0.228f}, {1.18f, 0.078f, 0.022f}, 0.006f, kTeal);
        // A low divider at x = 0, between the two columns of slots.
        kit.Box({0, y + 0.03f, 0}, {0.008f, 0.06f, 0.42f}, kSteel);
    }
    kit.BevelBox({0, 1.9f, 0}, {size.x, 0.16f, size.z}, 0.02f, kTeal);
    // 2 mm in front of the header, whose face is at 0.24; in the same plane the two would flicker.
    AddPictogram(kit, {0, 1.9f, 0.242f}, 0.115f, "shopping_basket", kTeal);
    return {kit.Build(), size, SlotGrid(2, 0.59f, heights), -0.035f};
}

FurnitureModel MakeFridge() {
    constexpr Vec3 size{0.74f, 2.3f, 0.56f};
    const auto heights = {0.14f, 0.54f, 0.94f, 1.34f, 1.74f};
    MeshKit kit;
    kit.Box({0, 1.1f, -0.25f}, {0.66f, 2.16f, 0.06f}, kCloud);
    // The lit sheet lies 2 mm in front of the back panel, whose face is at -0.22.
    kit.Quad({0, 1.11f, -0.218f}, {0.62f, 1.96f}, Finish(kIce).Glowing(0.7f));
    kit.Box({0, 0.04f, -0.01f}, {0.66f, 0.08f, 0.52f}, kInk);
    // The sign mirrors one set of offsets to build both sides.
    for (const float side : {-1.0f, 1.0f}) {
        kit.BevelBox({side * 0.34f, 1.06f, 0}, {0.06f, 2.12f, size.z}, 0.018f, kCloud);
        kit.Box({side * 0.304f, 1.11f, 0.2f}, {0.012f, 1.94f, 0.025f}, Finish(kWhite).Glowing());
        kit.Box({side * 0.371f, 1.1f, 0}, {0.002f, 1.8f, 0.16f}, kSky);
    }
    for (const float y : heights) {
        kit.Box({0, y - 0.008f, 0.02f}, {0.62f, 0.016f, 0.48f}, Finish(kPaper).Glowing(0.4f));
        kit.BevelBox({0, y - 0.025f, 0.268f}, {0.62f, 0.074f, 0.022f}, 0.006f, kSky);
    }
    // Reaches up to 2.195 + 0.105 = 2.3, the full height given in size.
    kit.BevelBox({0, 2.195f, 0}, {size.x, 0.21f, size.z}, 0.025f, kSky);
    AddPictogram(kit, {0, 2.195f, 0.282f}, 0.15f, "local_drink", kSky);
    return {kit.Build(), size, SlotGrid(1, 0, heights), -0.025f};
}

FurnitureModel MakeFreezer() {
    constexpr Vec3 size{1.86f, 0.72f, 0.62f};
    constexpr Color kNavy = kSky.Darker(0.35f);
    MeshKit kit;
    kit.Box({0, 0.04f, 0}, {1.78f, 0.08f, 0.54f}, kInk);
    kit.BevelBox({0, 0.33f, 0}, {size.x, 0.52f, size.z}, 0.03f, kPaper);
    // The top is at 0.594 + 0.006 = 0.6, the height of the slots.
    kit.Box({0, 0.594f, 0}, {1.76f, 0.012f, 0.5f}, Finish(kIce).Glowing(0.6f));
    kit.BevelBox({0, 0.63f, 0.28f}, {size.x, 0.11f, 0.06f}, 0.015f, kNavy);
    kit.BevelBox({0, 0.8f, -0.28f}, {size.x, 0.46f, 0.06f}, 0.015f, kCloud);
    kit.Quad({0, 0.79f, -0.248f}, {1.74f, 0.38f}, Finish(kIce).Glowing(0.6f));
    // The quarter turn lays the profile along the depth. It rises from 0.57 + 0.115 = 0.685 at the
    // front to 0.57 + 0.46 = 1.03 at the back, level with the tops of the front rail and the back
    // panel.
    for (const float x : {-0.905f, 0.905f})
        kit.Extrude({{x, 0.57f, 0}, Yaw(-90)}, {{-0.25f, 0}, {0.25f, 0}, {0.25f, 0.115f}, {-0.25f, 0.46f}}, 0.05f,
                    kNavy);
    // Halfway between the slots, which are at -0.58, 0 and 0.58.
    for (const float x : {-0.29f, 0.29f})
        kit.Box({x, 0.65f, 0}, {0.008f, 0.1f, 0.5f}, kSteel);
    kit.BevelBox({0, 1.11f, -0.26f}, {size.x, 0.18f, 0.1f}, 0.02f, kNavy);
    AddPictogram(kit, {0, 1.11f, -0.208f}, 0.13f, "ac_unit", kNavy);
    for (int slat = 0; slat < 3; ++slat)
        kit.Box({0, 0.17f + 0.045f * float(slat), 0.31f}, {1.5f, 0.016f, 0.006f}, kSteel);
    // A tag height of 0.03 above the slots gives 0.63, the centre of the front rail.
    return {kit.Build(), size, SlotGrid(3, 0.58f, {0.6f}), 0.03f};
}

void AddCrate(MeshKit& kit, Vec3 floor) {
    // Everything up to Pop is relative to the slot's floor, so the base board's top is at 0.
    // Without the matching Pop the next crate would be shifted by this one's position.
    kit.Push({floor.x, floor.y, 0});
    kit.Box({0, -0.01f, 0}, {0.58f, 0.02f, 0.48f}, kWood.Darker(0.2f));
    kit.BevelBox({0, 0, 0.25f}, {0.6f, 0.1f, 0.02f}, 0.005f, kWood);
    for (const float y : {0.02f, 0.1f, 0.18f})
        kit.Box({0, y, -0.24f}, {0.6f, 0.06f, 0.016f}, kWood.Lighter(0.1f));
    // The sides slope from 0.05 at the front to 0.21 at the back, where they meet the tops of the
    // front board and of the highest back board.
    for (const float x : {-0.292f, 0.292f})
        kit.Extrude({{x, -0.05f, 0}, Yaw(-90)}, {{-0.232f, 0}, {0.24f, 0}, {0.24f, 0.1f}, {-0.232f, 0.26f}}, 0.016f,
                    kWood);
    kit.Pop();
}

FurnitureModel MakeCrateStand() {
    constexpr Vec3 size{1.32f, 1.75f, 0.52f};
    // Worked out before the mesh, as a crate is built at each slot. Crates are 0.6 wide and stand
    // 0.61 apart, which leaves 1 cm between them.
    const std::vector<Vec3> slots = SlotGrid(2, 0.61f, {0.42f, 0.98f});
    MeshKit kit;
    for (const float x : {-0.635f, 0.635f}) {
        kit.BevelBox({x, 0.87f, -0.235f}, {0.05f, 1.74f, 0.05f}, 0.008f, kDarkWood);
        kit.BevelBox({x, 0.79f, 0.235f}, {0.05f, 1.58f, 0.05f}, 0.008f, kDarkWood);
    }
    for (const float y : {0.34f, 0.9f})
        kit.Box({0, y + 0.02f, 0}, {1.24f, 0.04f, 0.46f}, kDarkWood);
    for (const Vec3& slot : slots)
        AddCrate(kit, slot);
    // Eleven stripes of 0.12 make 1.32, the full width. Even ones are green, so the awning begins
    // and ends in green. Each has a hanging flap of its own colour at the front.
    for (int stripe = 0; stripe < 11; ++stripe) {
        const float x = 0.12f * float(stripe - 5);
        const Color color = stripe % 2 ? kCream : kLeaf;
        kit.Box({{x, 1.67f, 0}, Euler(18, 0, 0)}, {0.12f, 0.012f, 0.57f}, color);
        kit.Extrude({x, 1.585f, 0.27f},
                    {{-0.06f, 0}, {-0.06f, -0.05f}, {-0.03f, -0.08f}, {0.03f, -0.08f}, {0.06f, -0.05f}, {0.06f, 0}},
                    0.008f, color);
    }
    return {kit.Build(), size, slots, 0};
}

FurnitureModel MakeRack() {
    constexpr Vec3 size{2.0f, 2.14f, 0.68f};
    const auto heights = {0.16f, 0.82f, 1.48f};
    MeshKit kit;
    for (const float x : {-0.97f, 0.97f}) {
        for (const float z : {-0.31f, 0.31f})
            kit.BevelBox({x, size.y / 2, z}, {0.06f, size.y, 0.06f}, 0.008f, kSky.Darker(0.25f));
        // Each brace rises 0.58 from front to back or back to front across the depth, ending
        // within the beam of the board above.
        for (const float y : heights)
            kit.Rod({x, y, -0.3f}, {x, y + 0.58f, 0.3f}, 0.012f, kSteel, 5);
    }
    // The first three repeat the slot heights and must change with them. The fourth closes the top
    // and is not in that list, so it gets no slots.
    for (const float y : {0.16f, 0.82f, 1.48f, 2.13f}) {
        kit.Box({0, y - 0.012f, 0}, {1.88f, 0.024f, 0.6f}, kWood.Lighter(0.25f));
        for (const float z : {-0.32f, 0.32f})
            kit.BevelBox({0, y - 0.048f, z}, {1.88f, 0.096f, 0.04f}, 0.008f, kOrange);
    }
    return {kit.Build(), size, SlotGrid(2, 0.94f, heights), -0.048f};
}

FurnitureModel MakePlant() {
    MeshKit leaves;
    for (int leaf = 0; leaf < 13; ++leaf) {
        const float age = float(leaf) / 12;
        // Successive leaves turn by 137.5 degrees, so they spread round the stem without lining
        // up. Leaf 0 leans by 28 degrees on a stem of 0.25; leaf 12 leans by 4 degrees on one of
        // 0.7, which puts the tall ones upright in the middle.
        leaves.Push({{0, 0.4f, 0}, Euler(28 - 24 * age, 137.5f * float(leaf), 0)});
        const float stem = 0.25f + 0.45f * age;
        leaves.Rod({}, kUp * stem, 0.008f, kLeaf.Darker(0.35f), 4);
        // The sphere is flattened to a blade about 0.38 long, 0.19 wide and 0.04 thick. It starts
        // 0.07 below the end of the stem, so the two stay joined.
        leaves
            .Sphere({kUp * (stem + 0.12f), Euler(18, 0, 0), {0.5f, 1, 0.1f}}, 0.19f, kLeaf.Darker(0.25f * (1 - age)), 6)
            .Pop();
    }
    MeshKit kit;
    // Pairs of radius and height, from the centre of the base up the outside, over the rim and
    // back in to 0.19, the radius of the soil disc below.
    kit.Lathe({0, 0, 0},
              {{0, 0}, {0.15f, 0}, {0.2f, 0.36f}, {0.225f, 0.36f}, {0.225f, 0.44f}, {0.19f, 0.44f}, {0.19f, 0.4f}},
              kBrick);
    // Only the leaves are faceted; they are then merged with the pot, so that the piece has a
    // single mesh.
    kit.Cylinder({0, 0.39f, 0}, 0.19f, 0.02f, kDarkWood.Darker(0.4f)).Add({0, 0, 0}, *leaves.Facet().Build());
    // No slots are given, and AddPiece therefore adds no interaction zone.
    return {kit.Build(), {0.5f, 1.3f, 0.5f}};
}

template <FurnitureModel (*Make)()> const FurnitureModel& Once() {
    // Each Make function is a separate instance of this template and so has its own model. The
    // reference stays valid until the program ends, and callers may hold on to it.
    static const FurnitureModel model = Make();
    return model;
}

} // namespace

const FurnitureModel& ShelfModel() { return Once<MakeShelf>(); }
const FurnitureModel& FridgeModel() { return Once<MakeFridge>(); }
const FurnitureModel& FreezerModel() { return Once<MakeFreezer>(); }
const FurnitureModel& CrateStandModel() { return Once<MakeCrateStand>(); }
const FurnitureModel& RackModel() { return Once<MakeRack>(); }
const FurnitureModel& PlantModel() { return Once<MakePlant>(); }

} // namespace tb
