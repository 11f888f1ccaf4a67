/*
 * Lines the street with houses made from three shared models. MakeModel builds the walls, door and
 * roof into one mesh and the lit window panes into another, so that the panes can hang under the
 * lights instead of the house. AddHouse picks model and paint from the number of houses placed so
 * far, so the order of calls in AddHouses decides how the street looks. AddHouseWindow is also
 * open to other code and writes to both meshes at once.
 */
#include "content/Palette.h"
#include "content/store/StoreLayout.h"
#include "content/store/StoreParts.h"
#include "content/street/StreetParts.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/drawing/Noise.h"

#include <array>

namespace tb {
namespace {

using namespace Palette;

constexpr float kWidth = 8;
constexpr float kDepth = 9;
constexpr float kStorey = 3;
constexpr Color kLitPane = Color::Hex(0xFFD98A);
constexpr std::array kPaints{Color::Hex(0xF4D58D), Color::Hex(0xA9CFE0), Color::Hex(0xEBA68F), Color::Hex(0xF6EBD9),
                             Color::Hex(0xB5D3A7), Color::Hex(0xD9A0A6), Color::Hex(0xC5B6DA)};

enum class Roof { Eaves, Gable, Flat };

struct Design {
    int storeys;
    Roof roof;
    Color tiles;
    Color woodwork;
    float doorX;
};

constexpr std::array kDesigns{Design{2, Roof::Gable, Color::Hex(0xB2573F), kDeepTeal, 0},
                              Design{3, Roof::Flat, kSlate, kDarkWood, -2.5f},
                              Design{2, Roof::Eaves, Color::Hex(0x56637A), Color::Hex(0xB8453E), 2.5f}};

/// A house stands behind its origin and faces +z. The renderer's tint paints its walls.
struct Model {
    MeshPtr house;
    MeshPtr litPanes;
    float doorX;
};

Finish Fixed(Color color) { return Finish(color).Untinted(); }

// The layers step forward by 0.02, from the frame's front at 0.07 to the leaf at 0.09 and its
// panels at 0.11, so they do not fight for the same depth.
void AddDoor(MeshKit& kit, const Design& design) {
    kit.Push({design.doorX, 0, 0})
        .Box({0, 1.2f, 0}, {1.4f, 2.4f, 0.14f}, Fixed(kPaper))
        .Quad({0, 1.14f, 0.09f}, {1.1f, 2.2f}, Fixed(design.woodwork))
        .Quad({0, 1.75f, 0.11f}, {0.7f, 0.6f}, Fixed(kIce.Darker(0.3f)))
        .Quad({0, 0.65f, 0.11f}, {0.7f, 0.8f}, Fixed(design.woodwork.Darker(0.15f)))
        .Box({0.44f, 1.15f, 0.11f}, Vec3(0.07f), Fixed(kSun))
        .Box({0, 2.5f, 0.2f}, {1.8f, 0.12f, 0.5f}, Fixed(design.tiles))
        .Pop();
}

/// With its ridge along z, over a plan of `span` by `length`.
void AddPitchedRoof(MeshKit& kit, const PartPose& at, float span, float length, Color tiles) {
    constexpr float kRise = 2.7f;
    const float half = span / 2;
    const float eave = half + 0.3f;
    // Continues the roof's slope over the 0.3 that the eaves stick out. For a span of 8 the slope
    // is 2.7 / 4, so the edge ends 0.2025 below the top of the wall.
    const float drop = -0.3f * kRise / half;
    kit.Push(at)
        .Extrude({}, {{-half, 0}, {half, 0}, {0, kRise}}, length, kWhite)
        .Extrude(
            {},
            {{-eave, drop}, {0, kRise}, {eave, drop}, {eave, drop + 0.22f}, {0, kRise + 0.26f}, {-eave, drop + 0.22f}},
            length + 0.5f, Fixed(tiles))
        .Pop();
}

void AddRoof(MeshKit& kit, const Design& design, float height) {
    const Vec3 middle(0, height, -kDepth / 2);
    if (design.roof == Roof::Flat) {
        // A flat roof ends here and gets no chimney.
        kit.Box(middle + kUp * 0.15f, {kWidth + 0.1f, 0.3f, kDepth + 0.6f}, Fixed(kPaper));
        return;
    }
    if (design.roof == Roof::Gable) {
        AddPitchedRoof(kit, middle, kWidth, kDepth, design.tiles);
        kit.Cylinder({{0, height + 1.05f, 0}, Euler(90, 0, 0)}, 0.5f, 0.08f, Fixed(kPaper))
            .Cylinder({{0, height + 1.05f, 0}, Euler(90, 0, 0)}, 0.38f, 0.14f, Fixed(kSlate));
    } else {
        // Turned by 90 degrees, the ridge runs along the street, so depth becomes the span and
        // width the length. The 0.02 less keeps the gables out of the plane of the side walls.
        AddPitchedRoof(kit, {middle, Yaw(90)}, kDepth, kWidth - 0.02f, design.tiles);
    }
    // The chimney's top is 3.3 above the walls and so clears the ridge, which is at 2.96.
    kit.Box(middle + Vec3(2.2f, 2.3f, 1.5f), {0.7f, 2, 0.7f}, Fixed(kBrick));
}

Model MakeModel(const Design& design) {
    const float height = float(design.storeys) * kStorey + 0.4f;
    MeshKit kit;
    MeshKit glow;
    MeshKit unlit;
    // The front is a separate face at z = 0, and the block behind it starts 0.05 further back, so
    // the two do not coincide.
    kit.Grid({0, height / 2, 0}, {kWidth, height}, 2.7f, kWhite)
        .Block({-kWidth / 2, 0, -kDepth}, {kWidth / 2, height, -0.05f}, kWhite.Darker(0.05f))
        .Box({0, 0.25f, 0}, {kWidth, 0.5f, 0.08f}, kWhite.Darker(0.3f))
        .Box({0, kStorey, 0}, {kWidth, 0.14f, 0.12f}, Fixed(kPaper))
        .Rod({kWidth / 2 - 0.15f, 0, 0.06f}, {kWidth / 2 - 0.15f, height, 0.06f}, 0.05f, Fixed(kSlate), 4);
    for (int storey = 0; storey < design.storeys; ++storey) {
        for (const float x : {-2.5f, 0.0f, 2.5f}) {
            // The ground floor leaves out the window where the door is. The comparison is exact,
            // so a design's doorX must be one of the three listed positions.
            if (storey > 0 || x != design.doorX)
                AddHouseWindow(kit, Scatter(int(x) + 7, storey + int(design.doorX)) < 0.62f ? glow : unlit,
                               {x, float(storey) * kStorey + 1.7f, 0}, design.woodwork);
        }
    }
    AddDoor(kit, design);
    AddRoof(kit, design, height);
    return {kit.Build(), glow.Build(), design.doorX};
}

void AddHouse(Object& houses, Object& lights, Vec3 front, float yaw) {
    static const std::array models{MakeModel(kDesigns[0]), MakeModel(kDesigns[1]), MakeModel(kDesigns[2])};
    // Read before the house is added, so the first one is number 0.
    const std::size_t number = houses.Children().size();
    // The models run 0, 1, 2, 0, 1 and then start again, a cycle of five. Against seven paints, a
    // pairing of place in the cycle and paint returns only after 35 houses.
    const Model& model = models[(number + number / 5) % models.size()];
    Object& house = houses.AddChild("House", front, Yaw(yaw));
    house.AddChild("Door", {model.doorX, 0, 0});
    house.Add<MeshRenderer>(model.house, nullptr, kPaints[number % kPaints.size()]);
    // The panes get the same placement as the house, which keeps them in front of its windows
    // although they have another parent.
    AddNightLight(lights, {front, Yaw(yaw)}, 0.16f, 4.5f).Add<MeshRenderer>(model.litPanes);
}

} // namespace

void AddHouseWindow(MeshKit& kit, MeshKit& glow, const PartPose& at, Color shutters) {
    constexpr Vec2 kPane{0.95f, 1.3f};
    kit.Push(at)
        .Quad({0, 0, 0.02f}, kPane + 0.2f, Fixed(kPaper))
        .Quad({0, 0, 0.035f}, kPane, Fixed(Color::Hex(0x5F7F9C)))
        .Quad({0, 0, 0.065f}, {0.06f, kPane.y}, Fixed(kPaper))
        .Quad({0, 0.2f, 0.065f}, {kPane.x, 0.06f}, Fixed(kPaper))
        .Box({0, -kPane.y / 2 - 0.12f, 0.06f}, {kPane.x + 0.34f, 0.09f, 0.2f}, Fixed(kPaper));
    for (const float side : {-1.0f, 1.0f})
        kit.Quad({side * 0.79f, 0, 0.03f}, {0.38f, kPane.y + 0.16f}, Fixed(shutters));
    kit.Pop();
    // At 0.05 the lit pane lies before the plain one at 0.035 and behind the glazing bars at
    // 0.065, so the bars stay visible when it shows.
    glow.Push(at).Quad({0, 0, 0.05f}, kPane, Finish(kLitPane).Glowing()).Pop();
}

void AddHouses(Object& street, Object& lights) {
    Object& houses = street.AddChild("Houses");
    for (float x = -kTownReach + kWidth / 2; x < kTownReach; x += kWidth)
        AddHouse(houses, lights, {x, 0, StoreLayout::kFarPavement.min.y}, 0);
    for (const float side : {-1.0f, 1.0f}) {
        // Both rows start beside the store, with first centres at x = 16 and -16, and face the
        // street. Their fronts are level with the outer face of the shop front's wall.
        for (float x = kStoreFootprint.max.x + kWidth / 2; x < kTownReach; x += kWidth)
            AddHouse(houses, lights, {side * x, 0, -StoreLayout::kWallThickness / 2}, 180);
        // Two houses close each end of the street and face inwards. Centred 8 apart, they cover z
        // from 0.75 to -15.25, past the fronts of both rows.
        for (const float z : {-3.25f, -11.25f})
            AddHouse(houses, lights, {side * kTownReach, 0, z}, -side * 90);
    }
}

} // namespace tb
