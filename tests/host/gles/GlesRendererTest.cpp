/*
 * Renders small scenes offscreen and judges them in two ways: by the counts of draw calls and
 * triangles, which show what was batched or left out, and by the colours of single pixels. Tests
 * place objects in front of a fixed camera, call Draw, and then look up world points with Seen.
 * Draw stores the picture that Seen reads, so a change to the scene shows only after another Draw.
 * Many tests draw twice, because updating something already drawn is a different matter from
 * drawing it the first time.
 */
#include "content/ui/Kit.h"
#include "platform/drawing/Camera.h"
#include "platform/drawing/CanvasRenderer.h"
#include "platform/drawing/DrawingSystem.h"
#include "platform/drawing/MeshKit.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/drawing/Outline.h"
#include "platform/drawing/Painter.h"
#include "platform/drawing/Quality.h"
#include "platform/drawing/RenderScene.h"
#include "platform/drawing/Sky.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

// Each colour fills one channel, so a single channel of a pixel tells which object is seen there.
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// The camera stands at the origin and looks along +z, into blackness.
class GlesRendererTest : public EngineTest {
protected:
    // The output and size are set before Boot so that the engine starts with them. The camera
    // comes next, since Seen projects through the main camera.
    GlesRendererTest() {
        m_Options.output = GameOptions::Output::Offscreen;
        m_Options.size = {640, 480};
        Boot();
        Build([] { Object::Create("Eye").Add<ViewCamera>(); });
    }

    // Uses whatever mesh m_Cube holds at the time. A test that assigns a new mesh first gets a new
    // kind of object, while calls in between share one mesh.
    MeshRenderer& AddCube(Vec3 at, Color tint, MaterialPtr material = {}) {
        return Object::Create("Cube", at).Add<MeshRenderer>(m_Cube, std::move(material), tint);
    }

    // Draws one frame, keeps its pixels for Seen and returns the figures of that same frame.
    FrameFigures Draw() {
        Tool().Draw();
        m_Shot = DrawingSystem::Instance().ReadBack();
        return DrawingSystem::Instance().Figures();
    }

    // Projects a world point to a pixel of the last shot and reads it from the row-by-row pixel
    // array. The point must be in view and Draw must have run. The offset is in whole pixels, for
    // looking just beside an edge.
    Rgba Seen(Vec3 point, glm::ivec2 offset = {}) const {
        const glm::ivec2 pixel = glm::ivec2(Camera::Main().WorldToScreen(point).value()) + offset;
        return m_Shot.pixels[pixel.y * m_Shot.width + pixel.x];
    }

    // One unit wide and centred on its object, so a cube at z = 4 has its front face at z = 3.5.
    // It is white so that the tint alone decides its colour.
    MeshPtr m_Cube = MeshKit().Box({}, Vec3(1), kWhite).Build();
    Screenshot m_Shot;
};

TEST_F(GlesRendererTest, StillObjectsTakeOneCallForEachKindAndNoneOutOfView) {
    for (int kind = 0; kind < 50; ++kind) {
        // A new mesh for each row makes 50 kinds, and the 100 copies in a row differ only in place
        // and tint. One call for each kind therefore means that tints do not split a batch.
        m_Cube = MeshKit().Box({}, Vec3(0.2f), kWhite).Build();
        for (int copy = 0; copy < 100; ++copy)
            AddCube({float(copy - 50) * 0.2f, float(kind - 25) * 0.2f, 20}, kRed.Mix(kBlue, float(copy) / 100));
    }
    const FrameFigures all = Draw();
    EXPECT_EQ(all.drawCalls, 50);
    EXPECT_EQ(all.triangles, 5000 * 12);

    // With the camera turned round, all 5000 cubes are behind it and none may cost a call.
    Scenes::Find("Eye")->SetRotation(Yaw(180));
    EXPECT_EQ(Draw().drawCalls, 0);
}

TEST_F(GlesRendererTest, ThePictureFollowsMovesTintsAndRemovals) {
    const Vec3 left(-2, 1, 6), right(2, 1, 6), below(0, -2, 6);
    MeshRenderer& first = AddCube(left, kRed);
    MeshRenderer& second = AddCube(right, kGreen);
    // The first frame puts both cubes into whatever the renderer keeps between frames, so the
    // second must undo or update that.
    Draw();
    EXPECT_GT(Seen(left).r, 200);
    EXPECT_GT(Seen(right).g, 200);

    // The first cube is gone at once, so its reference must not be used after this line.
    first.Owner().DestroyNow();
    second.Owner().SetPosition(below);
    second.SetTint(kBlue);
    Draw();
    EXPECT_EQ(Seen(left), Rgba(kBlack));
    EXPECT_EQ(Seen(right), Rgba(kBlack));
    EXPECT_GT(Seen(below).b, 200);
}

TEST_F(GlesRendererTest, OnlyWhatIsWhollyBehindAnOpaqueWallIsLeftOut) {
    // The quad reaches from x = -10 to 0, which puts its right edge on the wall's own axis. The
    // turn of the wall leaves that edge at x = 0, z = 5.
    const MeshPtr wall = MeshKit().Quad({{-5, 0, 0}, Yaw(180)}, {10, 10}, kWhite).Build();
    MeshRenderer& screen = Object::Create("Wall", {0, 0, 5}, Yaw(-30)).Add<MeshRenderer>(wall);
    AddCube({-3, 0, 12}, kRed);
    AddCube({-0.45f, 2, 12}, kGreen); // peeps round the edge
    AddCube({-1, -1, 3}, kBlue);
    // Two triangles for the wall and twelve each for the green and blue cubes. The red one is
    // wholly hidden. The green one spans x = -0.95 to 0.05, so a sliver passes the edge and the
    // whole cube must be drawn.
    EXPECT_EQ(Draw().triangles, 2 + 2 * 12);
    EXPECT_GT(Seen({0.02f, 2, 11.5f}).g, 200);

    // Glass hides nothing, so the red cube behind it counts again.
    screen.SetMaterial(Material::Glass());
    EXPECT_EQ(Draw().triangles, 2 + 3 * 12);
}

TEST_F(GlesRendererTest, SmallDecalsOfManyKindsShareACallForEachTexture) {
    const MaterialPtr printed = Material::Make({.surface = Material::Surface::Decal, .glow = 1});
    // Each call generates a new texture, so paper and ink have one each and the 20 separate meshes
    // need two calls in all.
    const auto white = [] { return Sprite::Whole(Texture::Generate(4, 4, [](Painter& p) { p.Fill(kWhite); })); };
    const Finish paper(white(), kBlack);
    const Finish ink(white());
    for (int kind = 0; kind < 20; ++kind) {
        const MeshPtr sticker = MeshKit().Quad({}, Vec2(0.9f), paper).Quad({}, Vec2(0.6f), ink).Build();
        Object::Create("Sticker", {float(kind - 10), 0, 20}, Yaw(180))
            .Add<MeshRenderer>(sticker, printed, kind == 13 ? kRed : kBlue);
    }
    EXPECT_EQ(Draw().drawCalls, 2);
    // Sticker 13 stands at x = 13 - 10 = 3. Its red among blue neighbours shows that each keeps
    // its own tint within a shared call.
    EXPECT_EQ(Seen({3, 0, 20}), Rgba(kRed));
}

TEST_F(GlesRendererTest, ThingsSmallEnoughToShareACallAreDrawnWithShadowsOn) {
    m_Cube = MeshKit().Box({}, Vec3(0.2f), kWhite).Build();
    AddCube({0, 0, 2}, kRed);
    SetQuality(Quality::High);
    Draw();
    EXPECT_GT(Seen(kForward).r, 60);
}

TEST_F(GlesRendererTest, OutlinesAndHologramsShowAtEveryQuality) {
    MeshRenderer& cube = AddCube({0, 0, 4}, kBlue);
    // At a tenth of its size the hologram covers the middle of the picture but stays well clear of
    // the edge sampled below.
    AddCube({0, 0, 2}, kWhite, Material::Hologram(kRed.WithAlpha(0))).Owner().SetLocalScale(0.1f);
    Outline& outline = cube.Owner().Add<Outline>();
    outline.m_Color = kGreen;
    outline.AddTarget(cube);

    const Vec3 edge(0.5f, 0, 3.5f);
    for (const Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
        SetQuality(quality);
        Draw();
        // One pixel outside the cube's silhouette must be green, and three pixels inside it must
        // not, so the outline neither vanishes nor floods the cube.
        EXPECT_GT(Seen(edge, {1, 0}).g, 200);
        EXPECT_EQ(Seen(edge, {-3, 0}).g, 0);
        EXPECT_GT(std::min(Seen(kForward).r, Seen(kForward).b), 60) << "both the hologram and the cube behind it";
    }
    // Scaling the edge point by 0.7 keeps it on the same line of sight but nearer the camera, so
    // the new cube covers the outline there.
    MeshRenderer& passer = AddCube(edge * 0.7f, kRed);
    Draw();
    EXPECT_EQ(Seen(edge, {1, 0}).g, 0);

    // The passer must go too, or it would hide an outline that failed to disappear.
    passer.SetEnabled(false);
    outline.Remove();
    Draw();
    EXPECT_EQ(Seen(edge, {1, 0}).g, 0);
}

TEST_F(GlesRendererTest, RichTextIsDrawnInTheColoursAndSizesOfItsTags) {
    Build([] {
        Kit::Label(Kit::Screen("Screen", 0), "Text", "<size=160><color=#FF0000>H</color><size=80><color=#0000FF>H")
            .At(Anchor::kCenter)
            .Size(600, 300);
    });
    Draw();
    const auto blue = std::ranges::count(m_Shot.pixels, Rgba(kBlue));
    // Without this floor, a missing blue letter would make the comparison below pass with almost
    // any red.
    EXPECT_GT(blue, 20);
    // Twice the letter size covers about four times the area. Three leaves room for edge pixels,
    // whose blended colours do not match exactly.
    EXPECT_GT(std::ranges::count(m_Shot.pixels, Rgba(kRed)), 3 * blue);
}

TEST_F(GlesRendererTest, LampsLightOnlyTheirOwnSideOfTheWalls) {
    Sky& sky = Object::Create("Sky").Add<Sky>();
    // The indoor box starts at x = 0, between the two cubes at x = -1 and x = 1.
    sky.m_Indoors = {{0, -5, 0}, {10, 5, 10}};
    sky.SetTimeOfDay(0);
    const Vec3 outside(-1, 0, 5), inside(1, 0, 5);
    AddCube(outside, kWhite);
    AddCube(inside, kWhite);
    Draw();
    const Rgba darkOutside = Seen(outside), darkInside = Seen(inside);

    // The lamp hangs inside the box and is nearly as close to the outer cube as to the inner one,
    // so distance alone would not keep the outer one dark.
    Object::Create("Lamp", {0.5f, 2, 4}).Add<Lamp>();
    Draw();
    EXPECT_EQ(Seen(outside), darkOutside);
    EXPECT_GT(Seen(inside).r, darkInside.r + 100);
}

TEST_F(GlesRendererTest, MountedCanvasesShareCallsAndShowTheirChanges) {
    const TexturePtr paper = Texture::Generate(8, 8, [](Painter& painter) { painter.Fill(kWhite); });
    const TexturePtr ink = Texture::Generate(8, 8, [](Painter& painter) { painter.Fill(kRed); });
    const Rect whole{{0, 0}, {1, 1}};
    Ref<CanvasRenderer> tag;
    for (int i = 0; i < 700; ++i) {
        // The x positions count down, so the last tag, the one kept in the variable, ends at x = 0
        // straight ahead of the camera.
        tag = Object::Create("Tag", {float(699 - i), 0, 5}).Add<CanvasRenderer>();
        tag->Edit().AddRect(paper, {Vec2(-0.4f), Vec2(0.4f)}, whole, kWhite);
        tag->Edit().AddRect(ink, {Vec2(-0.2f), Vec2(0.2f)}, whole, kWhite);
    }
    EXPECT_EQ(Draw().drawCalls, 2);
    EXPECT_EQ(Seen({0, 0, 5}), Rgba(kRed));

    // Moving the tag and rewriting its texture both bypass Edit, yet the next frame must show
    // them. At y = 1 the paper covers 0.6 to 1.4, which leaves the old place black.
    tag->Owner().SetPosition({0, 1, 5});
    ink->Write({0, 0, 8, 8}, std::vector<Rgba>(64, kBlue));
    Draw();
    EXPECT_EQ(Seen({0, 0, 5}), Rgba(kBlack));
    EXPECT_EQ(Seen({0, 1, 5}), Rgba(kBlue));
}

// Each kind of world canvas: a card ahead of the camera and one behind it, both read from the camera's side.
TEST_F(GlesRendererTest, WorldCanvasesOutOfViewAreLeftOutAndShowTheirChangesAsSoonAsTheyComeIntoView) {
    using Kind = CanvasRenderer::Kind;
    constexpr int kCardTriangles = 2;
    struct Card {
        Vec3 at;
        Ref<Image> face;
        Ref<Text> words;
    };
    std::vector<Card> ahead, behind;
    Build([&] {
        for (const Kind kind : {Kind::Mounted, Kind::Floating, Kind::OnTop}) {
            const float x = float(int(kind) - 1) * 1.5f;
            for (auto* side : {&ahead, &behind}) {
                const Vec3 at(x, 0, side == &ahead ? 5 : -5);
                // The cards ahead are turned by 180 degrees and those behind are not, so each
                // faces the camera once it looks that way.
                Object& holder = Object::Create("Holder", at, Yaw(side == &ahead ? 180 : 0));
                const auto canvas = Kit::WorldCanvas(holder, "Face", {}, {100, 100}, 1, kind);
                const auto face = Kit::Panel(canvas, "Card", kRed, 0).Fill();
                // The label starts empty and adds no triangles. It covers only the top left
                // corner, so the card's centre still shows the plain panel.
                const auto words = Kit::Label(face, "Words", "").At(Anchor::kTopLeft).Size(40, 30);
                side->push_back({at, face, words});
            }
        }
    });
    EXPECT_EQ(Draw().triangles, 3 * kCardTriangles);
    for (const Card& card : ahead)
        EXPECT_EQ(Seen(card.at), Rgba(kRed));

    for (const Card& card : behind) {
        card.face->SetColor(kBlue);
        card.words->SetText("A");
    }
    // The UI pass runs by itself here so that the flag tells what this pass alone did.
    static_cast<System&>(UiSystem::Instance()).Draw();
    EXPECT_FALSE(DrawingSystem::Instance().Scene().mountedCanvasesChanged) << "nothing unseen is painted again";
    EXPECT_EQ(Draw().triangles, 3 * kCardTriangles);

    Scenes::Find("Eye")->SetRotation(Yaw(180));
    EXPECT_EQ(Draw().triangles, 3 * (kCardTriangles + 2)) << "each with its new letter";
    for (const Card& card : behind)
        EXPECT_EQ(Seen(card.at), Rgba(kBlue));
}

} // namespace
} // namespace tb
