/*
 * Builds three car bodies from simple solids and offers each in five paints as templates. The
 * bodies share one chassis and differ in the cabin and in what stands behind it. Parts in white or
 * darkened white take the renderer's tint, and those made with Fixed keep their own colour. The
 * meshes are made once and shared by all the cars, so a paint costs no new geometry. A car points
 * along +z and stands on y = 0.
 */
#include "content/Palette.h"
#include "content/street/Traffic.h"
#include "customers/street/CarColliders.h"
#include "platform/drawing/ContactShadow.h"
#include "platform/drawing/MeshKit.h"

#include <array>

// The renderer's tint paints the bodywork.
namespace tb {
namespace {

using namespace Palette;

constexpr float kWidth = 1.7f;
constexpr float kNose = 1.95f; // and as far to the tail
constexpr float kSill = 0.26f;
constexpr float kWaist = 0.92f;
constexpr Color kGlass = Color::Hex(0x3F607C);

/// Lengths along z.
struct Cabin {
    float back, roofBack, roofFront, front;
    float height;
};

Finish Fixed(Color color) { return Finish(color).Untinted(); }

/// An outline in (z, y), made `width` wide about x.
void AddProfile(MeshKit& kit, float x, const std::vector<Vec2>& outline, float width, const Finish& finish) {
    // The turn lays the outline's first coordinate along the car and its thickness across it.
    kit.Extrude({{x, 0, 0}, Yaw(-90)}, outline, width, finish);
}

// The tyre's radius equals its centre height of 0.33, so it just touches the ground. Outer faces
// step outwards from the arch at 0.86 over the tyre at 0.90 to the hub at 0.915, so none hides the
// next.
void AddWheel(MeshKit& kit, float side, float z) {
    const PartPose axle{{side * (kWidth / 2 - 0.07f), 0.33f, z}, Euler(0, 0, 90)};
    kit.Cylinder({{side * (kWidth / 2 - 0.04f), 0.37f, z}, axle.rotation}, 0.39f, 0.1f, kWhite.Darker(0.45f), 12)
        .Cylinder(axle, 0.33f, 0.24f, Fixed(kInk), 12)
        .Cylinder(axle, 0.18f, 0.27f, Fixed(kCloud), 8);
}

void AddChassis(MeshKit& kit) {
    kit.BevelBox({0, (kSill + kWaist) / 2, 0}, {kWidth, kWaist - kSill, 2 * kNose}, 0.13f, kWhite)
        .Box({0, 0.64f, kNose}, {0.66f, 0.16f, 0.03f}, Fixed(kInk));
    // The same sign serves two directions: front and back for the bumpers and plates, left and
    // right for the lamps, side pieces and wheels.
    for (const float side : {-1.0f, 1.0f}) {
        kit.BevelBox({0, 0.38f, side * kNose}, {kWidth - 0.1f, 0.17f, 0.18f}, 0.04f, Fixed(kSteel))
            .Box({0, 0.39f, side * (kNose + 0.09f)}, {0.42f, 0.1f, 0.02f}, Fixed(kPaper))
            .Cylinder({{side * 0.56f, 0.66f, kNose}, Euler(90, 0, 0)}, 0.115f, 0.05f, Fixed(kCream).Glowing(), 8)
            .Box({side * 0.56f, 0.68f, -kNose}, {0.26f, 0.13f, 0.04f}, Fixed(kCoral).Glowing(0.8f))
            .Box({side * kWidth / 2, 0.75f, 0.05f}, {0.04f, 0.035f, 0.16f}, Fixed(kCloud));
        for (const float z : {-1.22f, 1.22f})
            AddWheel(kit, side, z);
    }
}

void AddCabin(MeshKit& kit, const Cabin& cabin) {
    constexpr float kInside = kWidth - 0.3f;
    // The glass starts 0.02 below the waist, so no gap shows where the cabin meets the body.
    constexpr float kLow = kWaist - 0.02f;
    const float high = cabin.height;
    AddProfile(kit, 0, {{cabin.back, kLow}, {cabin.front, kLow}, {cabin.roofFront, high}, {cabin.roofBack, high}},
               kInside, Fixed(kGlass));
    const float middle = (cabin.roofBack + cabin.roofFront) / 2;
    kit.BevelBox({0, high + 0.02f, middle}, {kInside + 0.1f, 0.1f, cabin.roofFront - cabin.roofBack + 0.16f}, 0.04f,
                 kWhite);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * kInside / 2;
        for (const auto& [foot, top] : {std::pair{cabin.back, cabin.roofBack}, {cabin.front, cabin.roofFront}})
            kit.Rod({x, kLow, foot}, {x, high, top}, 0.05f, kWhite, 4);
        // Only a long roof gets a middle pillar: the hatchback's is 1.65 long, the pickup's 0.85
        // and the van's 0.8.
        if (cabin.roofFront - cabin.roofBack > 1.2f)
            kit.Rod({x, kLow, middle}, {x, high, middle}, 0.05f, kWhite, 4);
        kit.Box({side * (kInside / 2 + 0.14f), kWaist + 0.07f, cabin.front - 0.2f}, {0.2f, 0.11f, 0.06f}, kWhite);
    }
}

MeshPtr MakeHatchback() {
    MeshKit kit;
    AddChassis(kit);
    AddCabin(kit, {-1.72f, -1.3f, 0.35f, 0.95f, 1.45f});
    return kit.Build();
}

MeshPtr MakeVan() {
    MeshKit kit;
    AddChassis(kit);
    AddCabin(kit, {0.05f, 0.05f, 0.85f, 1.3f, 1.58f});
    // The cargo box runs from z = -1.92 to 0.08 and so overlaps the cab's back at 0.05. The tinted
    // stripe is 0.02 wider than the box, which lets it stand out 1 cm on each side.
    kit.BevelBox({0, 1.35f, -0.92f}, {kWidth + 0.02f, 1.2f, 2}, 0.08f, Fixed(kCream))
        .Box({0, 1.25f, -0.92f}, {kWidth + 0.04f, 0.22f, 1.82f}, kWhite);
    return kit.Build();
}

MeshPtr MakePickup() {
    MeshKit kit;
    AddChassis(kit);
    AddCabin(kit, {-0.4f, -0.3f, 0.55f, 1, 1.5f});
    kit.Box({0, kWaist + 0.06f, -1.8f}, {kWidth - 0.2f, 0.2f, 0.07f}, kWhite)
        .BevelBox({{-0.3f, kWaist + 0.2f, -0.9f}, Yaw(8)}, {0.6f, 0.42f, 0.5f}, 0.02f, Fixed(kCardboard))
        .BevelBox({{0.32f, kWaist + 0.15f, -1.3f}, Yaw(-12)}, {0.5f, 0.32f, 0.6f}, 0.02f, Fixed(kWood));
    // These sides run from z = -1.82 to -0.4, from the tailgate to the back of the cab.
    for (const float side : {-1.0f, 1.0f})
        kit.Box({side * (kWidth / 2 - 0.13f), kWaist + 0.06f, -1.11f}, {0.07f, 0.2f, 1.42f}, kWhite);
    return kit.Build();
}

} // namespace

std::vector<Template> CarTemplates() {
    static const std::array bodies{MakeHatchback(), MakeVan(), MakePickup()};
    std::vector<Template> cars;
    // The three bodies of one paint follow each other, which gives 15 templates; number 4 is the
    // yellow-painted van, kSun.
    for (const Color paint : {kCoral, kSun, kSky, kTeal, kPlum}) {
        for (const MeshPtr& body : bodies) {
            // Body and paint are captured by value, because the template's function is used after
            // these loops have ended.
            cars.emplace_back("Car", [body, paint](Object& root) {
                root.Add<MeshRenderer>(body, nullptr, paint);
                AddContactShadow(root, {kCarSize.x, kCarSize.z}, {0, 0.016f, 0}, 0.45f);
                root.Add<CarSpawnListener>();
            });
        }
    }
    return cars;
}

} // namespace tb
