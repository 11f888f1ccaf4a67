/*
 * Turns a wall's description, a line with openings, into cladding, frames, colliders and foot
 * shade. SolidParts cuts the wall into rectangles in its own coordinates of distance and height,
 * and both Clad and Raise build on these. OnFace and Through then carry such points and rectangles
 * into the store's space, for walls along x and along z alike. The openings must be sorted and
 * must not overlap, since the cutting goes along the wall once.
 */
#include "content/store/Wall.h"

#include "content/Palette.h"
#include "content/store/Solids.h"
#include "content/store/StoreLayout.h"
#include "platform/drawing/MeshRenderer.h"

namespace tb {
namespace {

using namespace StoreLayout;

constexpr float kLightingCell = 1.5f; // metres

/// What is left of a wall of that height round its openings.
std::vector<Rect> SolidParts(const Wall& wall, float height, bool glassIsSolid) {
    std::vector<Rect> parts;
    float start = wall.from;
    // Each opening gives the pier before it, the piece above it and, if it is raised, the piece
    // below. A wall from 0 to 10 with a window from (2, 0.9) to (4, 2.2) and height 3.4 gives
    // piers 0 to 2 and 4 to 10, a lintel from 2.2 up and a sill up to 0.9. With solid glass the
    // window is skipped, which leaves one piece from 0 to 10.
    for (const Rect& opening : wall.openings) {
        if (glassIsSolid && opening.min.y > 0)
            continue;
        parts.push_back({{start, 0}, {opening.min.x, height}});
        parts.push_back({{opening.min.x, opening.max.y}, {opening.max.x, height}});
        if (opening.min.y > 0)
            parts.push_back({{opening.min.x, 0}, {opening.max.x, opening.min.y}});
        start = opening.max.x;
    }
    parts.push_back({{start, 0}, {wall.to, height}});
    return parts;
}

/// A metre long in x, fading away from both faces of a wall.
MeshPtr MakeFootShade() {
    constexpr float kReach = 0.5f;
    MeshKit kit;
    for (const float side : {-1.0f, 1.0f})
        kit.Quad({{0, 0.003f, side * kReach / 2}, Euler(-90, 0, 0)}, {1, kReach}, Palette::kInk);
    // Only the vertices on the wall's centre line get alpha; those half a metre out get 0, and
    // interpolation between them makes the fade.
    return kit.Reshape([](MeshVertex& vertex) { vertex.color.a = std::abs(vertex.position.z) < 0.01f ? 80 : 0; })
        .Build();
}

void AddFootShade(Object& object, const Wall& wall, Rect part) {
    static const MeshPtr mesh = MakeFootShade();
    static const MaterialPtr material = Material::Make({.surface = Material::Surface::Decal, .glow = 1});
    // The negative lift cancels the half thickness, so the shade lies on the wall's centre line.
    // Only x is scaled to the part's length, so the fade still reaches 0.4 past each face of a 0.2
    // wall.
    const PartPose foot = wall.OnFace(1, {part.Center().x, 0}, -kWallThickness / 2);
    Object& shade = object.AddChild("Shade", foot.position, foot.rotation);
    shade.SetLocalScale({part.Size().x, 1, 1});
    shade.Add<MeshRenderer>(mesh, material);
}

} // namespace

const WallStyle& SalesFloorStyle() {
    static const WallStyle style{
        {0.14f, Palette::kDeepTeal, 0.018f},
        {1.0f, Palette::kMint},
        {1.06f, Palette::kPaper, 0.014f},
        {2.6f, Palette::kCream},
        {2.66f, Palette::kSun},
        {3.0f, Palette::kTeal},
        {3.3f, Palette::kCream},
        {kCeilingHeight, Palette::kPaper.Darker(0.06f), 0.03f},
    };
    return style;
}

const WallStyle& StorageStyle() {
    static const WallStyle style{
        {0.14f, Palette::kSlate, 0.018f},
        {1.1f, Palette::kSteel.Mix(Palette::kSky, 0.2f)},
        {1.22f, Palette::kSun},
        {3.3f, Palette::kCloud.Mix(Palette::kCream, 0.5f)},
        {kCeilingHeight, Palette::kSteel, 0.03f},
    };
    return style;
}

// The lift moves the point away from the wall on either side. For a wall along z at x = 6, side -1
// gives x = 5.9 and a turn of -90 degrees, and the point's first coordinate becomes z.
PartPose Wall::OnFace(float side, Vec2 point, float lift) const {
    const float across = at + side * (kWallThickness / 2 + lift);
    if (along == Along::X)
        return {{point.x, point.y, across}, Yaw(side > 0 ? 0 : 180)};
    return {{across, point.y, point.x}, Yaw(side * 90)};
}

Bounds Wall::Through(Rect part, float thickness) const {
    const auto corner = [&](Vec2 point, float across) {
        return along == Along::X ? Vec3(point, across) : Vec3(across, point.y, point.x);
    };
    return {corner(part.min, at - thickness / 2), corner(part.max, at + thickness / 2)};
}

void Wall::Clad(MeshKit& kit, float side, const WallStyle& style) const {
    for (const Rect& part : SolidParts(*this, style.back().top, false)) {
        float bottom = 0;
        for (const Band& band : style) {
            // The exchange hands over the previous band's top and stores this one's, even when the
            // strip is then skipped, so the bands must rise in order. Each strip is clipped to the
            // part: over a window that ends at 2.2, a band from 1.06 to 2.6 shrinks to 2.2 to 2.6,
            // and lower bands vanish.
            const Rect strip{{part.min.x, std::max(std::exchange(bottom, band.top), part.min.y)},
                             {part.max.x, std::min(band.top, part.max.y)}};
            if (strip.Size().y <= 0)
                continue;
            kit.Grid(OnFace(side, strip.Center(), band.relief), strip.Size(), kLightingCell, band.finish);
            if (band.relief <= 0)
                continue;
            // A raised band needs a ledge above and below to close the gap between its face and
            // the wall.
            kit.Push(OnFace(side, strip.Center(), band.relief / 2));
            for (const float edge : {-1.0f, 1.0f})
                kit.Grid({{0, edge * strip.Size().y / 2, 0}, Euler(-90 * edge, 0, 0)}, {strip.Size().x, band.relief},
                         2 * kLightingCell, band.finish);
            kit.Pop();
        }
    }
}

void Wall::FrameOpenings(MeshKit& kit, Color color) const {
    constexpr float kWidth = 0.08f;
    constexpr float kInset = 0.004f; // into the opening, to cover the edges of the faces
    const auto bar = [&](Vec2 min, Vec2 max) {
        const Bounds box = Through({min, max}, kWallThickness + 0.12f);
        kit.Block(box.min, box.max, color);
    };
    // The side bars stop where the top bar begins, and that one spans both of them. At a doorway
    // the bottom bar rises only 4 mm above the floor.
    for (const auto& [min, max] : openings) {
        bar({min.x - kWidth, min.y}, {min.x + kInset, max.y - kInset});
        bar({max.x - kInset, min.y}, {max.x + kWidth, max.y - kInset});
        bar({min.x - kWidth, max.y - kInset}, max + kWidth);
        bar({min.x - kWidth, min.y - kWidth}, {max.x + kWidth, min.y + kInset});
    }
}

void Wall::Raise(Object& object) const {
    // Windows count as solid here, so they block like the wall, while doorways stay open below
    // their lintels. Lintels do not touch the floor and get no shade.
    for (const Rect& part : SolidParts(*this, kCeilingHeight, true)) {
        AddObstacle(object, Through(part, kWallThickness));
        if (part.min.y == 0)
            AddFootShade(object, *this, part);
    }
}

} // namespace tb
