/*
 * Makes soft floor shadows from two unit patches, each built on first use and then shared.
 * AddShadow scales a patch to size on a child object and carries the strength in its tint.
 * IsContactShadow knows a shadow by the one shared material, so nothing else may use it.
 */
#include "platform/drawing/ContactShadow.h"

#include "platform/drawing/MeshKit.h"

namespace tb {
namespace {

constexpr float kLift = 0.004f;  // metres above the floor
constexpr float kSpread = 0.16f; // metres beyond the footprint

const MaterialPtr& ShadowMaterial() {
    static const MaterialPtr material =
        Material::Make({.surface = Material::Surface::Decal, .color = Color::Hex(0x141A28), .glow = 1});
    return material;
}

/// A unit patch that is solid out to `core` of its half-width and fades to its rim. `squareness` 2 is a circle.
MeshPtr Patch(float core, float squareness) {
    constexpr int kSides = 12;
    const auto rim = [&](int side, float reach) {
        // The half step puts a vertex on each diagonal, where a squarish patch has its corners.
        const float angle = -2 * kPi * (float(side) + 0.5f) / kSides;
        // Squareness 2 leaves the value alone; 12 takes the sixth root, so 0.5 becomes about 0.89
        // and the sides bulge outwards. The sign is put back afterwards because a fractional power
        // of a negative number is not a number.
        const auto bulge = [&](float v) { return std::copysign(std::pow(std::abs(v), 2 / squareness), v); };
        return Vec3(bulge(std::cos(angle)), 0, bulge(std::sin(angle))) * (reach / 2);
    };
    MeshKit kit;
    std::vector<Vec3> middle;
    for (int side = 0; side < kSides; ++side) {
        kit.Polygon({rim(side, core), rim(side, 1), rim(side + 1, 1), rim(side + 1, core)}, kWhite);
        middle.push_back(rim(side, core));
    }
    kit.Polygon(middle, kWhite).Reshape([&](MeshVertex& vertex) {
        // Vertices are told apart by position, since all were added in the same colour.
        const bool inner =
            std::ranges::any_of(middle, [&](Vec3 p) { return glm::distance(p, vertex.position) < 0.01f; });
        vertex.color.a = inner ? 255 : 0;
    });
    return kit.Build();
}

MeshRenderer& AddShadow(Object& parent, const MeshPtr& patch, Vec2 size, Vec3 at, float strength) {
    Object& shadow = parent.AddChild("Shadow", at + kUp * kLift);
    shadow.SetLocalScale({size.x, 1, size.y});
    return shadow.Add<MeshRenderer>(patch, ShadowMaterial(), kWhite.WithAlpha(strength));
}

} // namespace

MeshRenderer& AddContactShadow(Object& parent, Vec2 footprint, Vec3 at, float strength) {
    static const MeshPtr patch = Patch(0.68f, 12);
    // A footprint of 1 by 2 gives a patch of 1.26 by 2.36.
    return AddShadow(parent, patch, footprint * 1.1f + kSpread, at, strength);
}

MeshRenderer& AddRoundShadow(Object& parent, float radius, Vec3 at, float strength) {
    static const MeshPtr patch = Patch(0.35f, 2);
    return AddShadow(parent, patch, Vec2(2 * radius + kSpread), at, strength);
}

bool IsContactShadow(const MeshRenderer& renderer) { return renderer.Material() == ShadowMaterial(); }

} // namespace tb
