/*
 * Models the desk with its computer and puts it into the scene. The mesh is gathered in one
 * MeshKit by three passes, with positions in metres around the desk's foot and +z as the side
 * where the player sits. BuildComputer then adds the components and child objects that the
 * Computer needs, builds the desktop for it and finally gives the player the matching interaction.
 * It reads the placing mode back from the Computer, so that step has to come before the
 * interaction zone.
 */
#include "content/computer/ComputerDesk.h"

#include "content/computer/ComputerParts.h"
#include "content/furniture/PieceKit.h"
#include "content/store/StoreLayout.h"
#include "management/computer/Computer.h"
#include "management/computer/ComputerInteraction.h"
#include "platform/drawing/Camera.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/drawing/Painter.h"
#include "world/furniture/FurniturePlacingMode.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {
namespace {

using namespace Palette;

// The space that the whole piece takes up, used for placing and for the interaction zone. Its
// height covers the monitor, whose frame ends at 1.13 + 0.21 = 1.34.
constexpr Vec3 kSize{1.4f, 1.36f, 0.7f};
// The height of the desk's surface. The slab is 0.05 thick around a centre 0.025 lower, so it
// spans 0.73 to 0.78 and rests on sides that are 0.73 high.
constexpr float kTop = 0.78f;
constexpr Vec3 kScreen{0, 1.13f, -0.12f};
// The same 16:9 shape as the 384 by 216 picture painted for it, so the icons aren't stretched.
constexpr Vec2 kScreenSize{0.68f, 0.3825f};

void PaintScreen(Painter& screen) {
    screen.Fill(kTeal).Rectangle({{0, 194}, screen.Size()}, kDeepTeal);
    screen.Text("Tillbrook", {192, 44}, {.size = 40, .color = kMint});
    // The icons' centres fall at 102, 192 and 282, which puts the middle one at half of 384.
    // Another app would need a new start to stay centred.
    float x = 102;
    for (const AppKit::AppLook& app : {AppKit::kMarket, AppKit::kManagement, AppKit::kBank}) {
        screen.RoundedRect({{x - 34, 92}, {x + 34, 160}}, 16, app.color).Icon(app.icon, {x, 126}, 44, kWhite);
        x += 90;
    }
}

void AddDesk(MeshKit& kit) {
    kit.BevelBox({0, kTop - 0.025f, 0}, {kSize.x, 0.05f, kSize.z}, 0.012f, kWood);
    kit.BevelBox({0.66f, 0.365f, 0}, {0.04f, 0.73f, 0.62f}, 0.008f, kCream);
    kit.Box({0.2f, 0.52f, -0.28f}, {0.88f, 0.4f, 0.02f}, kSand);
    kit.BevelBox({-0.46f, 0.365f, 0}, {0.44f, 0.73f, 0.62f}, 0.01f, kCream);
    for (float y : {0.15f, 0.375f, 0.6f}) {
        // The fronts reach 0.015 out of the cabinet, whose face is at 0.31, and the handles begin
        // where the fronts end, at 0.325.
        kit.BevelBox({-0.46f, y, 0.315f}, {0.39f, 0.2f, 0.02f}, 0.006f, kTeal);
        kit.Box({-0.46f, y + 0.04f, 0.333f}, {0.13f, 0.016f, 0.016f}, kCloud);
    }
}

void AddComputer(MeshKit& kit) {
    // The frame's front lies at -0.02 + 0.018, so 0.002 behind the glowing screen. Flush or
    // further forward, it would flicker through the picture or hide it.
    kit.BevelBox(kScreen - Vec3(0, 0, 0.02f), Vec3(kScreenSize + 0.04f, 0.036f), 0.008f, kInk);
    kit.Quad(kScreen, kScreenSize, Finish(Sprite::Generate(384, 216, PaintScreen)).Glowing());
    kit.Box({0, kTop + 0.11f, -0.17f}, {0.06f, 0.22f, 0.025f}, kSlate);
    kit.BevelBox({0, kTop + 0.008f, -0.15f}, {0.26f, 0.016f, 0.17f}, 0.006f, kSlate);

    kit.BevelBox({0.03f, kTop + 0.009f, 0.16f}, {0.44f, 0.018f, 0.15f}, 0.005f, kSteel);
    // Four rows of twelve keys. Their centres run from -0.157 to 0.217, the middle of which is
    // 0.03, the keyboard's own centre.
    for (int row = 0; row < 4; ++row) {
        for (int key = 0; key < 12; ++key)
            kit.Box({-0.157f + 0.034f * float(key), kTop + 0.02f, 0.11f + 0.033f * float(row)},
                    {0.027f, 0.008f, 0.026f}, kPaper);
    }
    kit.Box({-0.33f, kTop + 0.002f, 0.16f}, {0.19f, 0.004f, 0.21f}, kDeepTeal);
    kit.Sphere({{-0.33f, kTop + 0.008f, 0.16f}, {}, {0.62f, 0.45f, 1}}, 0.05f, kCloud, 8);

    kit.BevelBox({0.5f, 0.22f, 0}, {0.2f, 0.44f, 0.44f}, 0.012f, kSlate);
    kit.Box({0.5f, 0.37f, 0.222f}, {0.02f, 0.02f, 0.004f}, Finish(kLeaf).Glowing());
}

void AddClutter(MeshKit& kit) {
    kit.Cylinder({0.47f, kTop + 0.048f, 0.15f}, 0.04f, 0.096f, kCoral, 10);
    kit.Cylinder({0.47f, kTop + 0.096f, 0.15f}, 0.033f, 0.002f, kDarkWood, 10);
    kit.BevelBox({{-0.54f, kTop + 0.018f, -0.14f}, Yaw(8)}, {0.2f, 0.036f, 0.28f}, 0.005f, kSky);
    // The upper book starts at 0.036 above the desk, just where the lower one ends.
    kit.BevelBox({{-0.54f, kTop + 0.051f, -0.14f}, Yaw(-6)}, {0.18f, 0.03f, 0.25f}, 0.005f, kSun);
}

MeshPtr DeskMesh() {
    MeshKit kit;
    AddDesk(kit);
    AddComputer(kit);
    AddClutter(kit);
    return kit.Build();
}

} // namespace

void BuildComputer() {
    // Built on the first call and shared by any later one.
    static const MeshPtr mesh = DeskMesh();
    Object& root = Object::Create("Computer", StoreLayout::kComputer, Yaw(90));
    root.Add<MeshRenderer>(mesh);

    auto& computer = root.Add<Computer>();
    computer.m_PlacingMode = MakeMovable(root, kSize, {"Floor", "Storage Floor"});
    AddInteractionZone(*computer.m_PlacingMode, kSize);
    computer.m_PlayerPosition = root.AddChild("Player Position", {0, 0, 1.1f}, Yaw(180));
    // The camera sits 0.36 in front of the screen and is turned around to look back at it.
    computer.m_PCCam = root.AddChild("View", kScreen + Vec3(0, 0, 0.36f), Yaw(180));
    // The view is switched off before it gets its camera, whose priority would otherwise compete
    // with the player's view from the start.
    computer.m_PCCam->SetActive(false);
    computer.m_PCCam->Add<ViewCamera>().SetPriority(10);
    computer.m_Desktop = BuildDesktop(Assets::Load("tuning/computer.json"));

    PlayerInteraction::Instance()->Owner().Add<ComputerInteraction>();
}

} // namespace tb
