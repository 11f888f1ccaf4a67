/*
 * Builds the street's ground from two meshes, each made once and shared: a 12 m stretch of
 * pavement, kerb, gutter and road, and the zebra crossing. AddPaving repeats the stretch along x
 * and adds the crossing once, on the parent. Flat pieces all go through Lay, and painted marks are
 * raised a little so that they do not lie in the same plane as the road.
 */
#include "content/Palette.h"
#include "content/store/StoreLayout.h"
#include "content/street/StreetParts.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/drawing/Noise.h"
#include "platform/drawing/Painter.h"

namespace tb {
namespace {

using namespace StoreLayout;

constexpr float kStretch = 12; // metres of street in one mesh
constexpr float kKerb = 0.25f;
constexpr float kGutter = 0.3f;
constexpr float kPaint = 0.006f; // above the road
constexpr Color kAsphalt = Color::Hex(0x666C76);
constexpr Color kMarking = Color::Hex(0xE9E6DA);

void PaintSlabs(Painter& painter) {
    constexpr Color kStone = Color::Hex(0xD3CBBC);
    painter.Fill(kStone.Darker(0.22f));
    for (int row = 0; row < 4; ++row) {
        // Odd rows shift by half a slab, so column -1 starts at x = -64 and column 3 at 448, each
        // cut by the texture's edge. Both get shade index 3 from (column + 4) % 4, so the halves
        // match when the texture repeats.
        for (int column = -1; column < 4; ++column) {
            const Vec2 corner = Vec2(float(column) + 0.5f * float(row % 2), row) * 128.0f;
            painter.RoundedRect({corner + 1.5f, corner + 126.5f}, 4,
                                kStone.Darker(0.07f * Scatter((column + 4) % 4, row)));
        }
    }
}

// The rect's y is world z; the grid is tipped over to lie flat at `height`.
void Lay(MeshKit& kit, Rect area, const Finish& finish, float height = 0) {
    kit.Grid({{area.Center().x, height, area.Center().y}, Euler(-90, 0, 0)}, area.Size(), 1.5f, finish);
}

MeshPtr MakeStretch() {
    const Finish slabs = Finish::Tiled(Texture::Generate(512, 512, PaintSlabs, Texture::Wrap::Repeat), 3);
    const float near = kRoad.max.y;
    const float far = kRoad.min.y;
    const std::pair<float, Finish> lanes[]{
        {far - kKerb, slabs},       {far, Palette::kCloud.Darker(0.08f)}, {far + kGutter, kAsphalt.Darker(0.2f)},
        {near - kGutter, kAsphalt}, {near, kAsphalt.Darker(0.2f)},        {near + kKerb, Palette::kCloud.Darker(0.08f)},
        {kPavement.max.y, slabs},
    };
    MeshKit kit;
    // Each strip starts where the last one ended, so `lanes` must stay in order of rising z.
    float z = kFarPavement.min.y - 0.2f;
    for (const auto& [end, finish] : lanes)
        Lay(kit, {{0, std::exchange(z, end)}, {kStretch, end}}, finish);
    const float middle = kRoad.Center().y;
    // Dashes of 2 m start at 1, 5 and 9. As 4 divides kStretch, the 2 m gaps carry on across the
    // joint: 11 to 13.
    for (float x = 1; x < kStretch; x += 4)
        Lay(kit, {{x, middle - 0.07f}, {x + 2, middle + 0.07f}}, kMarking, kPaint);
    for (const float edge : {near - kGutter, far + 0.04f}) {
        for (float x = 5; x < 5.5f; x += 0.09f)
            Lay(kit, {{x, edge}, {x + 0.05f, edge + 0.26f}}, Palette::kInk, kPaint);
    }
    return kit.Build();
}

MeshPtr MakeCrossing() {
    MeshKit kit;
    // Twice the paint height keeps the stripes above the middle dashes that run under them.
    for (float z = kRoad.min.y + 0.75f; z < kRoad.max.y - 1; z += 1)
        Lay(kit, {{kCrossing.min.x, z}, {kCrossing.max.x, z + 0.5f}}, kMarking, 2 * kPaint);
    return kit.Build();
}

} // namespace

void AddPaving(Object& street) {
    static const MeshPtr stretch = MakeStretch();
    static const MeshPtr crossing = MakeCrossing();
    Object& paving = street.AddChild("Paving");
    paving.Add<MeshRenderer>(crossing);
    for (float x = -kTownReach; x < kTownReach; x += kStretch)
        paving.AddChild("Stretch", {x, 0, 0}).Add<MeshRenderer>(stretch);
}

} // namespace tb
