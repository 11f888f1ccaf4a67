/*
 * Builds the street side of the store: two front walls in line at z = 0, their glazing and
 * awnings, the upper floor, the signs and the storage door. Opaque parts gather in one MeshKit and
 * panes in another, because the glass is drawn with its own material. Side -1 of a front wall
 * faces the street and side 1 the rooms. AddWindowCovers separately makes a shutter for a shop
 * window whose area asks for one.
 */
#include "content/Palette.h"
#include "content/store/Solids.h"
#include "content/store/StoreLayout.h"
#include "content/store/StoreParts.h"
#include "content/street/StreetParts.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/drawing/Noise.h"
#include "platform/drawing/Painter.h"

namespace tb {
namespace {

using namespace StoreLayout;
using namespace Palette;

constexpr float kSill = 0.6f;
constexpr float kHead = 2.5f;
constexpr float kEaves = 7.6f;
// In this and the other openings, x runs along the wall and y is the height.
constexpr Rect kEntranceOpening{{kEntrance.x - kEntranceWidth / 2, 0}, {kEntrance.x + kEntranceWidth / 2, 2.4f}};
constexpr Rect kStorageOpening{{-9.8f, 0}, {-8.2f, 2.4f}};
constexpr Rect kOfficeWindow{{-5.7f, kSill}, {-4.45f, kHead}};
constexpr Rect kShopWindows[]{{{0.8f, kSill}, {5.6f, kHead}}, {{6.6f, kSill}, {11.4f, kHead}}};

// Ends at the divider, where SalesFront takes over, so the two leave no gap.
Wall StorageFront() { return {Wall::Along::X, 0, kStoreFootprint.min.x, kStorageDoor.x, {kStorageOpening}}; }

Wall SalesFront() {
    return {Wall::Along::X,
            0,
            kStorageDoor.x,
            kStoreFootprint.max.x,
            {kOfficeWindow, kEntranceOpening, kShopWindows[0], kShopWindows[1]}};
}

void PaintBricks(Painter& painter) {
    constexpr Vec2 kBrickSize{64, 256.0f / 12};
    painter.Fill(kSand.Darker(0.08f));
    for (int row = 0; row < 12; ++row) {
        // Odd rows are shifted by half a brick, so column -1 fills the gap at the left edge. It
        // takes its shade from column 3, as (-1 + 4) % 4 = 3, and that brick is cut by the right
        // edge. The two halves match where the texture repeats.
        for (int column = -1; column < 4; ++column) {
            const Vec2 corner = Vec2(float(column) + 0.5f * float(row % 2), row) * kBrickSize;
            const Color brick = kBrick.Mix(kOrange, 0.25f * Scatter((column + 4) % 4, row));
            painter.RoundedRect({corner + 1.2f, corner + kBrickSize - 1.2f}, 2,
                                brick.Darker(0.1f * Scatter(row, (column + 4) % 4)));
        }
    }
}

WallStyle StreetStyle() {
    const Finish bricks = Finish::Tiled(Texture::Generate(256, 256, PaintBricks, Texture::Wrap::Repeat), 1.2f);
    // Bands from the ground up, with heights rising from 0.5 to the eaves at 7.6.
    return {{0.5f, kDeepTeal, 0.03f}, {2.85f, kCream}, {3.8f, kDeepTeal, 0.04f},
            {3.98f, kPaper, 0.14f},   {7.3f, bricks},  {kEaves, kPaper, 0.22f}};
}

void AddAwning(MeshKit& kit, Rect window) {
    constexpr int kStripes = 13;
    constexpr float kTop = 3.05f, kLip = 2.62f, kReach = -1.15f, kWallFace = -0.13f;
    const float start = window.min.x - 0.2f;
    // The awning reaches 0.2 past the window on each side. A window 4.8 wide gives 5.2 / 13 = 0.4
    // per stripe, and the odd count puts teal at both ends.
    const float width = (window.Size().x + 0.4f) / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const Color color = i % 2 ? kCream : kTeal;
        const float left = start + width * float(i);
        const float right = left + width;
        std::vector<Vec3> cloth{
            {left, kTop, kWallFace}, {right, kTop, kWallFace}, {right, kLip, kReach}, {left, kLip, kReach}};
        std::vector<Vec3> scallop{{left, kLip, kReach}, {right, kLip, kReach}};
        // Traces the rounded edge from right to left, continuing from the two corners at the lip.
        // Its lowest point is 0.2 below the lip, at 2.42.
        for (int step = 0; step <= 6; ++step) {
            const float turn = kPi * float(step) / 6;
            scallop.emplace_back(left + width * (1 + std::cos(turn)) / 2, kLip - 0.1f - 0.1f * std::sin(turn), kReach);
        }
        // Each face is added in both windings, so the cloth shows from above and from below.
        for (std::vector<Vec3>* face : {&cloth, &scallop}) {
            kit.Polygon(*face, color);
            std::ranges::reverse(*face);
            kit.Polygon(*face, color);
        }
    }
    for (const float x : {start + 0.03f, start + width * kStripes - 0.03f})
        kit.Rod({x, kLip - 0.02f, kWallFace}, {x, kLip - 0.02f, kReach + 0.02f}, 0.015f, kSlate, 5);
}

void Glaze(MeshKit& frames, MeshKit& glass, Rect window, int panes) {
    constexpr float kTransom = 2.12f;
    // Bars stand between panes: three panes in a window 4.8 wide put them 1.6 and 3.2 from its
    // left edge, and a single pane has none.
    for (int i = 1; i < panes; ++i) {
        const float x = window.min.x + window.Size().x * float(i) / float(panes);
        frames.Box({x, window.Center().y, 0}, {0.06f, window.Size().y, 0.1f}, kDeepTeal);
    }
    frames.Box({window.Center().x, kTransom, 0}, {window.Size().x, 0.04f, 0.08f}, kDeepTeal);
    // One pane for each side, sunk 0.08 into the opening, so the glass is seen from the street and
    // from inside. The wall is SalesFront because all the windows glazed here belong to it.
    for (const float side : {-1.0f, 1.0f})
        glass.Quad(SalesFront().OnFace(side, window.Center(), -0.08f), window.Size(), kWhite);
}

void AddUpperFloor(MeshKit& kit) {
    const auto [min, max] = kStoreFootprint;
    // The top stops 1 cm below the eaves, so it stays under the height the wall's cladding
    // reaches.
    kit.Block({min.x - 0.05f, kCeilingHeight + 0.4f, 0}, {max.x + 0.05f, kEaves - 0.01f, max.y}, kBrick);
    MeshKit unused;
    for (float x = min.x + 1.5f; x < max.x; x += 3)
        AddHouseWindow(kit, unused, SalesFront().OnFace(-1, {x, 5.6f}), kDeepTeal);
}

void AddDoormat(MeshKit& kit) {
    // Both boxes are centred on the floor, so half of each is below it. The tops are at 8 and 11
    // mm, and the inner one shows above the border.
    kit.BevelBox({kEntrance.x, 0, 0.8f}, {kEntranceWidth - 0.2f, 0.016f, 1.1f}, 0.006f, kDeepTeal)
        .Box({kEntrance.x, 0, 0.8f}, {kEntranceWidth - 0.4f, 0.022f, 0.9f}, kTeal);
}

// The leaf reaches along +x from its hinge, so it opens inwards.
Object& AddStorageLeaf(Object& store) {
    // An opening of 1.6 by 2.4 gives a leaf of 1.57 by 2.37, with 15 mm free at each side.
    const Vec2 size = kStorageOpening.Size() - 0.03f;
    MeshKit kit;
    kit.BevelBox({size.x / 2, size.y / 2 + 0.01f, 0}, {size, 0.06f}, 0.01f, kSlate.Lighter(0.15f));
    for (const float y : {0.75f, 1.75f})
        kit.BevelBox({size.x / 2, y, 0}, {size.x - 0.5f, 0.8f, 0.085f}, 0.012f, kSlate.Lighter(0.25f));
    kit.Box({size.x / 2, 0.14f, 0}, {size.x - 0.06f, 0.2f, 0.07f}, kSun)
        .BevelBox({size.x - 0.12f, 1.1f, 0}, {0.04f, 0.3f, 0.16f}, 0.012f, kCloud);

    // The object's origin is the hinge, so turning it swings the door.
    Object& leaf = store.AddChild("Storage Street Door", {kStorageOpening.min.x + 0.015f, 0, 0.06f});
    leaf.Add<MeshRenderer>(kit.Build());
    AddObstacle(leaf, {{0, 0, -0.04f}, {size, 0.04f}});
    return leaf;
}

} // namespace

// Returns the storage door's leaf, not the front. The leaf is a child of the store, so it stays
// apart from the "Front" object.
Object& AddShopFront(Object& store) {
    Object& front = store.AddChild("Front");
    const WallStyle outside = StreetStyle();
    MeshKit kit;
    MeshKit glass;
    for (const Wall& wall : {StorageFront(), SalesFront()}) {
        wall.Raise(front);
        wall.Clad(kit, -1, outside);
        wall.FrameOpenings(kit, kDeepTeal);
    }
    // The street face is the same for both walls, but inside each takes the style of the room
    // behind it.
    StorageFront().Clad(kit, 1, StorageStyle());
    SalesFront().Clad(kit, 1, SalesFloorStyle());

    Glaze(kit, glass, kOfficeWindow, 1);
    for (const Rect& window : kShopWindows) {
        Glaze(kit, glass, window, 3);
        AddAwning(kit, window);
    }
    AddNameBoard(kit, SalesFront().OnFace(-1, {kEntrance.x - 0.35f, 3.3f}, 0.04f), 4.4f);
    AddStoragePlate(kit, StorageFront().OnFace(-1, {kStorageOpening.Center().x, 3.3f}, 0.04f));
    AddPoster(kit, StorageFront().OnFace(-1, {-7, 1.6f}), 0);
    AddPoster(kit, StorageFront().OnFace(-1, {-11, 1.6f}), 3);
    AddUpperFloor(kit);
    AddDoormat(kit);

    front.Add<MeshRenderer>(kit.Build());
    front.Add<MeshRenderer>(glass.Build(), Material::Glass(kIce.WithAlpha(0.1f)));
    return AddStorageLeaf(store);
}

// Covers the first shop window whose centre lies in the area. The centre is tested at z = 0, so
// the area has to reach the front wall. Without such a window the result is empty, which the
// caller must expect.
Ref<Object> AddWindowCovers(Object& parent, Rect area) {
    const auto window = std::ranges::find_if(kShopWindows, [&](Rect w) { return area.Contains({w.Center().x, 0}); });
    if (window == std::end(kShopWindows))
        return {};
    constexpr int kSlats = 12;
    // The window is 1.9 high, so each of the 12 slats is about 0.16. They hang at z = -0.09, on
    // the street side of the glass.
    const Vec2 slat = window->Size() / Vec2(1, kSlats);
    MeshKit kit;
    for (int i = 0; i < kSlats; ++i)
        kit.BevelBox({window->Center().x, kSill + slat.y * (float(i) + 0.5f), -0.09f}, {slat, 0.05f}, 0.018f, kSteel);
    AddGrowthNotice(kit, SalesFront().OnFace(-1, window->Center(), 0.015f));
    Object& shutter = parent.AddChild("Shutter");
    shutter.Add<MeshRenderer>(kit.Build());
    return shutter;
}

} // namespace tb
