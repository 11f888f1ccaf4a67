/*
 * Places lamp posts, trees, benches and planters along both pavements. Shapes are built into
 * meshes once: trees and lamps share theirs between copies, while benches and planters are merged
 * into one. What glows is kept apart from what stands there by day: a lamp post belongs to the
 * furniture, but its light, lit lantern and halo hang on an inactive child of `lights`, so
 * switching that child shows or hides them together.
 */
#include "content/Palette.h"
#include "content/store/Solids.h"
#include "content/store/StoreLayout.h"
#include "content/street/StreetParts.h"
#include "platform/drawing/ContactShadow.h"
#include "platform/drawing/Lamp.h"
#include "platform/drawing/Noise.h"

namespace tb {
namespace {

using namespace Palette;
using namespace StoreLayout;

constexpr Color kLampLight = Color::Hex(0xFFD592);
constexpr Color kIron = Color::Hex(0x2F4446);
constexpr float kLanternHeight = 3.9f;
constexpr float kNearKerb = kPavement.min.y + 0.55f;
constexpr float kFarKerb = kFarPavement.max.y - 0.55f;

// Makes a lumpy ball by scaling each vertex according to the grid cell it falls in, with cells
// about 0.11 m wide. Vertices at the same spot share a cell and move together, so the surface does
// not tear. Adding `center` gives balls in different places different lumps.
void AddFoliage(MeshKit& kit, Vec3 center, float radius, Color color) {
    MeshKit ball;
    ball.Sphere({}, radius, color, 7).Reshape([&](MeshVertex& vertex) {
        const glm::ivec3 cell = glm::round((center + vertex.position) * 9.0f + 0.13f);
        vertex.position *= 0.9f + 0.2f * Scatter(cell.x + 31 * cell.y, cell.z);
    });
    kit.Add({center, Euler(20, center.x * 300, 10)}, *ball.Facet().Build());
}

MeshPtr MakeTree() {
    MeshKit kit;
    // The soil and wood are marked untinted, so the colour that AddTree gives each tree is meant
    // for the leaves alone.
    kit.Cylinder({0, 0.01f, 0}, 0.42f, 0.04f, Finish(kDarkWood.Darker(0.35f)).Untinted(), 8)
        .Cone({0, 1.5f, 0}, 0.16f, 0.1f, 3, Finish(kDarkWood).Untinted(), 6)
        .Rod({0, 2.2f, 0}, {0.6f, 3.2f, 0.2f}, 0.05f, Finish(kDarkWood).Untinted(), 4);
    AddFoliage(kit, {0, 4.1f, 0}, 1.3f, kLeaf.Lighter(0.08f));
    AddFoliage(kit, {0.85f, 3.5f, 0.3f}, 0.9f, kLeaf.Mix(kSun, 0.2f));
    AddFoliage(kit, {-0.75f, 3.45f, -0.3f}, 0.95f, kLeaf.Darker(0.1f));
    return kit.Build();
}

// `grown` widens the lantern. The lit one is 0.012 m larger in radius than the one on the post,
// 0.142 against 0.13 at one end, so it encloses it instead of sharing its surface.
void AddLantern(MeshKit& kit, float grown, const Finish& finish) {
    kit.Cone({0, kLanternHeight, 0}, 0.13f + grown, 0.22f + grown, 0.42f, finish, 6);
}

MeshPtr MakeLampPost() {
    MeshKit kit;
    kit.Lathe({}, {{0.14f, 0}, {0.13f, 0.55f}, {0.06f, 0.75f}, {0.04f, 3.55f}, {0.15f, 3.69f}}, kIron, 6)
        .Cone({0, kLanternHeight + 0.32f, 0}, 0.31f, 0, 0.22f, kIron, 6);
    AddLantern(kit, 0, kIce.Darker(0.1f));
    return kit.Build();
}

MeshPtr MakeLitLantern() {
    MeshKit kit;
    AddLantern(kit, 0.012f, Finish(kLampLight.Lighter(0.55f)).Glowing());
    return kit.Build();
}

MeshPtr MakeHalo() {
    MeshKit kit;
    // The spheres are nested and drawn additively, so the glow builds up inwards: a line of sight
    // through the middle passes all three, one near the rim only the largest.
    for (const float radius : {0.38f, 0.52f, 0.7f})
        kit.Sphere({0, kLanternHeight, 0}, radius, kLampLight.WithAlpha(0.07f), 12);
    return kit.Build();
}

void AddBench(MeshKit& kit) {
    for (const float x : {-0.7f, 0.7f}) {
        kit.Box({x, 0.21f, 0.17f}, {0.06f, 0.42f, 0.06f}, kIron)
            .Box({{x, 0.44f, -0.22f}, Euler(-8, 0, 0)}, {0.06f, 0.88f, 0.06f}, kIron)
            .Box({x, 0.4f, -0.02f}, {0.05f, 0.05f, 0.44f}, kIron);
    }
    // Seat slats lie 0.14 m apart. Each back slat is 0.13 m higher and 0.018 m further back than
    // the last, which follows the 8 degree tilt: 0.13 * tan 8° is about 0.018.
    for (const float step : {0.0f, 1.0f, 2.0f}) {
        kit.Box({0, 0.445f, -0.12f + 0.14f * step}, {1.7f, 0.04f, 0.12f}, kWood)
            .Box({{0, 0.56f + 0.13f * step, -0.19f - 0.018f * step}, Euler(-8, 0, 0)}, {1.7f, 0.11f, 0.035f}, kWood);
    }
}

void AddPlanter(MeshKit& kit) {
    constexpr Color kBlooms[]{kCoral, kSun, kPaper, kPlum};
    kit.BevelBox({0, 0.2f, 0}, {1.7f, 0.4f, 0.45f}, 0.03f, kWood);
    for (int i = 0; i < 5; ++i) {
        // Five bushes at x from -0.62 to 0.62, even about the middle of the 1.7 m box.
        const Vec3 bush(-0.62f + 0.31f * float(i), 0.45f, 0);
        AddFoliage(kit, bush, 0.21f, kLeaf.Darker(0.15f * Scatter(i)));
        // The blooms sit at the bush's radius, 0.21, a third of a turn apart, and each bush is
        // turned 50 degrees from the one before. Colours shift too: bush 3 gets plum, coral and
        // sun.
        for (int bloom = 0; bloom < 3; ++bloom)
            kit.Sphere(bush + Euler(-25 - 40 * Scatter(i, bloom), float(120 * bloom + 50 * i), 0) * kForward * 0.21f,
                       0.04f, kBlooms[(i + bloom) % 4], 4);
    }
}

Object& AddPost(Object& parent, const char* name, Vec3 at, float radius) {
    Object& post = parent.AddChild(name, at);
    // The street's end walls stand at the ends of the pavement, so posts beyond them need no
    // obstacle.
    if (std::abs(at.x) < kPavement.max.x)
        AddObstacle(post, {{-radius, 0, -radius}, {radius, 3, radius}});
    return post;
}

void AddTree(Object& parent, Vec3 at) {
    static const MeshPtr mesh = MakeTree();
    // Turn and size come from the position, so a tree looks the same each time the street is
    // built. The tint below swaps the arguments to draw a different value.
    const float luck = Scatter(int(at.x), int(at.z));
    Object& tree = AddPost(parent, "Tree", at, 0.15f);
    AddRoundShadow(tree, 1.6f, {0, 0.012f, 0}, 0.2f);
    Object& model = tree.AddChild("Model", {}, Yaw(360 * luck));
    model.SetLocalScale(0.9f + 0.3f * luck);
    model.Add<MeshRenderer>(mesh, nullptr, kWhite.Mix(Color::Hex(0xFFF0A0), Scatter(int(at.z), int(at.x))));
}

void AddStreetLamp(Object& parent, Object& lights, Vec3 at) {
    static const MeshPtr post = MakeLampPost();
    static const MeshPtr lantern = MakeLitLantern();
    static const MeshPtr halo = MakeHalo();
    static const MaterialPtr haloMaterial = Material::Make({.surface = Material::Surface::Additive, .glow = 1});
    Object& object = AddPost(parent, "Lamp Post", at, 0.12f);
    object.Add<MeshRenderer>(post);
    AddRoundShadow(object, 0.25f);
    // Parented to `lights`, not to the post, although both stand at the same spot.
    Object& light = AddNightLight(lights, at, 0.8f, 7.5f);
    light.Add<MeshRenderer>(lantern);
    light.Add<MeshRenderer>(halo, haloMaterial);
}

/// Benches and planters stand with their backs to the houses, and are one mesh.
void AddSeatsAndFlowers(Object& parent) {
    struct Piece {
        void (*add)(MeshKit&);
        float x;
        bool farSide;
    };
    constexpr Piece kPieces[]{{AddPlanter, 4.6f, false}, {AddBench, 8, false},   {AddPlanter, 10.2f, false},
                              {AddBench, -20, false},    {AddBench, -4, true},   {AddPlanter, 4, true},
                              {AddBench, 20, true},      {AddPlanter, -12, true}};
    MeshKit kit;
    for (const Piece& piece : kPieces) {
        const Vec3 at(piece.x, 0, piece.farSide ? kFarPavement.min.y + 0.42f : -0.48f);
        // Pieces are modelled facing +z, so those on the near side turn half round to face the
        // road. Pop must follow each Push, or the next piece would be placed relative to this one.
        piece.add(kit.Push({at, Yaw(piece.farSide ? 0 : 180)}));
        kit.Pop();
        // The box is even about `at`, so it fits the piece whichever way it faces.
        AddObstacle(parent, {at - Vec3(0.85f, 0, 0.25f), at + Vec3(0.85f, 0.6f, 0.25f)});
        AddContactShadow(parent, {1.7f, 0.5f}, at, 0.28f);
    }
    parent.Add<MeshRenderer>(kit.Build());
}

} // namespace

// The light starts inactive; its owner, the clock or the backdrop, decides when it is switched on.
Object& AddNightLight(Object& lights, const PartPose& at, float intensity, float range) {
    Object& object = lights.AddChild("Light", at.position, at.rotation);
    object.SetActive(false);
    Lamp& lamp = object.Add<Lamp>();
    lamp.m_Color = kLampLight;
    lamp.m_Intensity = intensity;
    lamp.m_Range = range;
    return object;
}

void AddStreetFurniture(Object& street, Object& lights) {
    constexpr float kSpacing = 14;
    Object& furniture = street.AddChild("Furniture");
    // Lamps on the two sides are 7 m apart in x, half the spacing, so they alternate. Far trees
    // stand opposite the near lamps.
    for (int i = -4; i <= 4; ++i) {
        const float x = kSpacing * float(i);
        AddStreetLamp(furniture, lights, {x + 5.5f, 0, kNearKerb});
        AddStreetLamp(furniture, lights, {x - 1.5f, 0, kFarKerb});
        AddTree(furniture, {x + 5.5f, 0, kFarKerb});
        if (i != 0) // not before the entrance
            AddTree(furniture, {x + (i == 1 ? 1.5f : -1.5f), 0, kNearKerb});
    }
    AddSeatsAndFlowers(furniture);
    AddNightLight(lights, kEntrance - kForward * 0.6f, 0.7f, 5.5f);
}

} // namespace tb
