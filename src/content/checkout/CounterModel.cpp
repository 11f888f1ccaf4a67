/*
 * Builds the meshes of the checkout counter from simple shapes. `Body` joins the parts that stay
 * still, in the counter's own space, while drawer, bag and closed sign are meshes about their own
 * origins, because they slide or are hidden. Each mesh is made on first use and kept in a static,
 * so the counters share it. Where the behaviour needs a size, it comes from `CounterLayout`.
 */
#include "content/checkout/CounterModel.h"

#include "content/Palette.h"
#include "content/checkout/CounterLayout.h"
#include "platform/drawing/MeshKit.h"
#include "platform/drawing/Painter.h"

namespace tb {
namespace {

using namespace CounterLayout;
using namespace Palette;

const Sprite& Emblem() {
    static const Sprite emblem = Sprite::Generate(128, 128, [](Painter& p) {
        p.Fill(kTeal).Circle({64, 64}, 56, kCream).Icon("shopping_basket", {64, 62}, 72, kTeal);
    });
    return emblem;
}

// Plinth, body and top overlap by 5 mm (0 to 0.1, 0.095 to 0.865, 0.86 to 0.9), so no gap shows
// between them, and the top ends at `kTop`.
void AddCabinet(MeshKit& kit) {
    const float length = kBodySize.x, depth = kBodySize.z;
    kit.Box({0, 0.05f, 0}, {length - 0.12f, 0.1f, depth - 0.14f}, kInk);
    kit.BevelBox({0, 0.48f, 0}, {length - 0.04f, 0.77f, depth - 0.04f}, 0.02f, kTeal);
    kit.BevelBox({0, kTop - 0.02f, 0}, {length, 0.04f, depth}, 0.012f, kCream.Darker(0.06f));

    // 2 mm outside the cabinet's face, which is at depth / 2 - 0.02. The negative of it serves the
    // cashier's side.
    const float front = depth / 2 - 0.018f;
    kit.Box({0, 0.76f, front}, {length - 0.1f, 0.05f, 0.008f}, kSun);
    kit.Rod({-1.18f, 0.2f, front + 0.012f}, {1.18f, 0.2f, front + 0.012f}, 0.018f, kSteel);
    kit.Quad({0, 0.48f, front + 0.002f}, {0.34f, 0.34f}, Emblem());
    for (const float x : {-0.85f, -0.12f, 0.68f}) { // the cupboard doors on the cashier's side
        kit.BevelBox({x, 0.43f, -front}, {0.66f, 0.56f, 0.02f}, 0.008f, kDeepTeal);
        kit.Box({x, 0.64f, -front - 0.014f}, {0.16f, 0.016f, 0.012f}, kSteel);
    }
}

void AddBelt(MeshKit& kit) {
    // The bed reaches 0.02 past the cells at both ends: they run from x -0.38 to -1.18, the bed
    // from -0.36 to -1.2. Its top is at `kBeltTop`, the height of the cells.
    const float length = kBeltCell * kBeltVisibleLines + 0.04f, width = kBeltCell * kBeltCellsAcross;
    const float middle = kBeltFront - length / 2 + 0.02f;
    kit.Box({middle, kBeltTop - 0.006f, 0}, {length, 0.012f, width + 0.02f}, kInk.Lighter(0.08f));
    for (int rib = 1; rib < kBeltVisibleLines; ++rib)
        kit.Box({kBeltFront - kBeltCell * float(rib), kBeltTop, 0}, {0.004f, 0.001f, width}, kInk.Lighter(0.18f));
    for (const float side : {-1.0f, 1.0f})
        kit.BevelBox({middle, kTop + 0.014f, side * (width / 2 + 0.028f)}, {length, 0.03f, 0.036f}, 0.008f, kSteel);
}

// Plate, glass and beams end 0.011, 0.012 and 0.013 above the counter; with equal heights their
// faces would flicker.
void AddScanner(MeshKit& kit) {
    const float x = kBeltFront + 0.12f;
    kit.BevelBox({x, kTop + 0.005f, -0.02f}, {0.18f, 0.012f, 0.44f}, 0.004f, kSteel);
    kit.Box({x, kTop + 0.011f, -0.04f}, {0.13f, 0.002f, 0.2f}, kInk);
    for (const float turn : {-25.0f, 25.0f})
        kit.Box({{x, kTop + 0.0125f, -0.04f}, Yaw(turn)}, {0.004f, 0.001f, 0.19f}, Finish(kCoral).Glowing());
    kit.BevelBox({x, kTop + 0.055f, 0.22f}, {0.18f, 0.11f, 0.06f}, 0.014f, kSlate);
    kit.Box({x, kTop + 0.06f, 0.189f}, {0.13f, 0.06f, 0.002f}, Finish(kCoral.Darker(0.45f)).Glowing(0.6f));
}

// `at` is the middle of the screen, which faces -z. The case starts 3 mm behind it and so does not
// cover it, and the emblem goes on the back, towards the customers.
void AddMonitor(MeshKit& kit, Vec3 at, Quat turn, Vec2 size) {
    kit.Push({at, turn}).BevelBox({0, 0, 0.021f}, {size + 0.036f, 0.036f}, 0.012f, kInk);
    kit.Quad({0, 0.03f, 0.04f}, Vec2(0.2f), Emblem()).Pop();
    // The foot belongs to the level counter and not to the tilted case, so the turn is popped by
    // now and the point on the case's back is turned by hand.
    const Vec3 mount = at + turn * Vec3(0, -size.y / 2 + 0.04f, 0.035f);
    const Vec3 foot{mount.x, kTop, at.z + 0.03f};
    kit.Rod(foot, mount, 0.016f, kSteel).Cylinder(foot, 0.026f, 0.03f, kSlate);
}

void AddRegister(MeshKit& kit) {
    kit.Push({{-0.02f, kTop + 0.016f, -0.2f}, Euler(-8, 0, 0)}).BevelBox({}, {0.26f, 0.026f, 0.15f}, 0.008f, kSlate);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Color cap = column < 4 ? kCloud : column == 4 ? kSun : row == 0 ? kLeaf : kSteel;
            kit.Box({float(column - 2.5f) * 0.038f, 0.016f, float(row - 1) * 0.04f}, {0.03f, 0.008f, 0.03f}, cap);
        }
    }
    kit.Pop();
    // Its top is 1 mm below the height at which `kNoteStack` and `kCoinStack` begin.
    kit.BevelBox({0.02f, kTop + 0.003f, 0.12f}, {0.34f, 0.008f, 0.17f}, 0.003f, kDeepTeal); // the mat for the change

    kit.BevelBox({0.62f, kTop + 0.05f, 0.2f}, {0.17f, 0.1f, 0.18f}, 0.02f, kSlate); // the receipt printer
    kit.Box({{0.62f, kTop + 0.125f, 0.19f}, Euler(20, 0, 0)}, {0.08f, 0.07f, 0.002f}, kPaper);
}

void AddTerminal(MeshKit& kit) {
    kit.Cone({kTerminal.x, kTop + 0.025f, kTerminal.z + 0.02f}, 0.055f, 0.03f, 0.05f, kSlate);
    kit.Push({kTerminal, kTerminalTurn}).BevelBox({0, 0, 0.017f}, {kTerminalFace + 0.018f, 0.03f}, 0.01f, kInk).Pop();
}

} // namespace

const MeshPtr& CounterModel::Body() {
    static const MeshPtr mesh = [] {
        MeshKit kit;
        AddCabinet(kit);
        AddBelt(kit);
        AddScanner(kit);
        AddRegister(kit);
        AddTerminal(kit);
        AddMonitor(kit, kProductScreen, kProductScreenTurn, kProductScreenSize);
        AddMonitor(kit, kRegisterScreen, kRegisterScreenTurn, kRegisterScreenSize);
        return kit.Build();
    }();
    return mesh;
}

const MeshPtr& CounterModel::Drawer() {
    static const MeshPtr mesh = [] {
        const Vec3 size = kDrawerSize;
        MeshKit kit;
        kit.Box({0, -0.004f, 0}, {size.x, 0.008f, size.z}, kInk);
        // Six walls make the five columns that `AddDrawerSlots` fills by index % 5. The bar at z
        // -0.035 parts its rows: the coin slots end there and the note slots start at -0.032.
        for (int wall = 0; wall <= 5; ++wall)
            kit.Box({size.x * (float(wall) / 5 - 0.5f), 0.016f, 0}, {0.008f, 0.032f, size.z}, kSlate);
        kit.Box({0, 0.012f, -0.035f}, {size.x, 0.024f, 0.008f}, kSlate);
        kit.BevelBox({0, 0.008f, -size.z / 2}, {size.x + 0.03f, size.y, 0.016f}, 0.005f, kSteel);
        kit.Cylinder({{0, 0.008f, -size.z / 2 - 0.008f}, Euler(90, 0, 0)}, 0.011f, 0.006f, kInk);
        return kit.Build();
    }();
    return mesh;
}

const MeshPtr& CounterModel::Bag() {
    static const MeshPtr mesh = [] {
        const Vec3 size{0.32f, 0.28f, 0.22f};
        MeshKit kit;
        kit.Box({0, 0.004f, 0}, {size.x, 0.008f, size.z}, kCardboard.Darker(0.4f));
        // One pass makes a side wall, a face with its emblem turned outwards, and the handle above
        // that face; the other pass mirrors them.
        for (const float side : {-1.0f, 1.0f}) {
            const float z = side * size.z / 2;
            kit.Box({side * size.x / 2, size.y / 2, 0}, {0.005f, size.y, size.z}, kCardboard.Darker(0.1f));
            kit.Box({0, size.y / 2, z}, {size.x, size.y, 0.005f}, kCardboard);
            kit.Quad({{0, size.y / 2, z + side * 0.004f}, Yaw(side > 0 ? 0 : 180)}, Vec2(0.13f), Emblem());
            const Vec3 left{-0.045f, size.y + 0.05f, z}, right{0.045f, size.y + 0.05f, z};
            kit.Rod({-0.06f, size.y, z}, left, 0.004f, kDarkWood, 4).Rod(left, right, 0.004f, kDarkWood, 4);
            kit.Rod(right, {0.06f, size.y, z}, 0.004f, kDarkWood, 4);
        }
        return kit.Build();
    }();
    return mesh;
}

const MeshPtr& CounterModel::ClosedSign() {
    // The quarter turn points the two slopes at the customers and the cashier, where `AddProps`
    // lays its labels.
    static const MeshPtr mesh =
        MeshKit().Extrude({{}, Yaw(90)}, {{-0.08f, 0}, {0.08f, 0}, {0, 0.22f}}, 0.56f, kCoral).Build();
    return mesh;
}

} // namespace tb
