/*
 * Makes the meshes of cardboard boxes: the body, the flaps and the stickers. ForEachSide lets the
 * body and the stickers draw every wall in the same local frame, facing out along +z. Bodies are
 * kept by size, flaps by whether they are taped and product stickers by product ID, so that
 * repeated requests share a mesh.
 */
#include "content/boxes/Cardboard.h"

#include "content/Palette.h"
#include "platform/core/RunLocal.h"
#include "platform/drawing/MeshKit.h"
#include "platform/drawing/Painter.h"
#include "world/catalogue/FurnitureSO.h"
#include "world/catalogue/ProductSO.h"

#include <array>
#include <map>

namespace tb::Cardboard {
namespace {

constexpr Color kInside = Palette::kCardboard.Darker(0.14f);
constexpr Color kPrint = Palette::kCardboard.Darker(0.5f);
constexpr Color kTape = Palette::kTeal.Lighter(0.12f);
constexpr float kTapeWidth = 0.16f; // of the box's depth
constexpr float kInk = 0.0012f;     // metres that print stands off the board

/// Calls back with the width of each side, in a frame on the floor whose +z points out of that side.
template <class Action> void ForEachSide(MeshKit& kit, Vec3 size, Action action) {
    // Sides 0 and 2 face along z and are as wide as size.x; sides 1 and 3 face along x and are as
    // wide as size.z.
    for (int side = 0; side < 4; ++side) {
        const bool broad = side % 2 == 0;
        const Quat turn = Yaw(90.0f * float(side));
        kit.Push({turn * kForward * (broad ? size.z : size.x) / 2.0f, turn});
        action(broad ? size.x : size.z, broad);
        kit.Pop();
    }
}

void AddThisWayUp(MeshKit& kit, Vec3 at, float height) {
    // The drawing is five units tall, with the arrows' tips at 5 and the bar from 0 to 0.6. A
    // height of 0.045 makes a unit of 9 mm.
    const float unit = height / 5;
    for (float x : {-1.2f, 1.2f}) {
        kit.Push({at + kRight * x * unit, Quat(), Vec3(unit)});
        kit.Quad({0, 2.2f, 0}, {0.7f, 2.4f}, kPrint).Polygon({{-1, 3.2f, 0}, {1, 3.2f, 0}, {0, 5, 0}}, kPrint);
        kit.Pop();
    }
    kit.Quad(at + kUp * unit * 0.3f, {4.4f * unit, 0.6f * unit}, kPrint);
}

MeshPtr MakeBody(Vec3 size) {
    MeshKit kit;
    kit.Box({0, kBoxWall / 2, 0}, {size.x - kBoxWall, kBoxWall, size.z - kBoxWall}, kInside.Darker(0.1f));
    // Leaves room at the top for two layers of flaps, the inner and the outer.
    const float height = size.y - 2 * kFlapThickness;
    ForEachSide(kit, size, [&](float width, bool broad) {
        const float board = kBoxWall / 2;
        // The narrow walls are shorter by two boards, so that they fit between the broad ones and
        // do not overlap at the corners.
        kit.Box({0, height / 2, -board / 2}, {broad ? width : width - 2 * board, height, board}, Palette::kCardboard);
        // Turned round to face into the box, and just off the board so that the two surfaces do
        // not flicker.
        kit.Quad({{0, height / 2, -board - kInk}, Yaw(180)}, {width - 2 * board, height}, kInside);
        if (broad)
            AddThisWayUp(kit, {width / 2 - 0.045f, 0.02f, kInk}, 0.045f);
        else
            kit.Quad({0, height - 0.02f, kInk}, {size.z * kTapeWidth, 0.04f}, kTape);
    });
    return kit.Build();
}

MeshPtr MakeFlap(bool taped) {
    MeshKit kit;
    kit.Box({0, 0, 0.5f}, {1, kFlapThickness, 1}, Palette::kCardboard.Lighter(taped ? 0.06f : 0));
    // The strip covers 0.84 to 1 of the flap. A flap is scaled to about half the depth, so two
    // strips together make 0.16 of the depth, the width of the tape on the narrow sides.
    if (taped)
        kit.Box({0, kFlapThickness / 2, 1 - kTapeWidth / 2}, {1, kInk, kTapeWidth}, kTape);
    return kit.Build();
}

const Sprite& BlankSticker() {
    static const Sprite sticker =
        Sprite::Generate(64, 64, [](Painter& painter) { painter.RoundedRect({{1, 1}, {63, 63}}, 9, Palette::kCream); });
    return sticker;
}

MeshPtr MakeStickers(Vec3 size, const Sprite& icon) {
    MeshKit kit;
    ForEachSide(kit, size, [&](float width, bool broad) {
        const float free = size.y - (broad ? 0 : 0.045f); // below the end of the tape
        // A broad side 0.4 wide and 0.3 high gives the smaller of 0.222 and 0.18, so the width
        // decides.
        const float edge = std::min(free * 0.74f, width * 0.45f);
        kit.Quad({0, free / 2, kInk}, Vec2(edge), BlankSticker());
        // Twice as far out as the blank sticker, so that the icon shows in front of it.
        kit.Quad({0, free / 2, 2 * kInk}, Vec2(edge * 0.9f), icon);
    });
    return kit.Build();
}

} // namespace

MeshPtr Body(BoxSize size) {
    static std::array<MeshPtr, kBoxSizeCount> bodies;
    MeshPtr& body = bodies[int(size)];
    // Made on the first request and then kept in the static array, through the reference.
    return body ? body : body = MakeBody(BoxDimensions(size));
}

MeshPtr Flap(bool taped) {
    static const std::array flaps{MakeFlap(false), MakeFlap(true)};
    return flaps[taped];
}

MeshPtr Stickers(const ProductSO& product) {
    // A type of its own keeps this map apart from any other that RunLocal holds.
    struct Made : std::map<int, MeshPtr> {};
    MeshPtr& mesh = RunLocal<Made>()[product.ID];
    return mesh ? mesh : mesh = MakeStickers(BoxDimensions(product.GridLayoutInBox.boxSize), product.ProductIcon);
}

// Unlike Stickers, this makes a new mesh at each call.
MeshPtr FurnitureStickers(const FurnitureSO& furniture) {
    return MakeStickers(BoxDimensions(furniture.BoxSize), furniture.FurnitureIcon);
}

} // namespace tb::Cardboard
