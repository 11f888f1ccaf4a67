#pragma once

#include "platform/drawing/Mesh.h"
#include "platform/drawing/Sprite.h"

namespace tb {

/// Where a part goes. A position converts to one: `{0, 1, 0}`, or `{{0, 1, 0}, Yaw(90)}`.
struct PartPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    PartPose() = default;
    PartPose(float x, float y, float z) : position(x, y, z) {}
    PartPose(Vec3 at, Quat turn = {}, Vec3 size = Vec3(1)) : position(at), rotation(turn), scale(size) {}

    Mat4 Matrix() const;
};

/// How a part looks. A colour, a sprite or a texture converts to one: `kTeal`, `label`, `Finish(kSun).Glowing()`.
struct Finish {
    Color color;
    Sprite sprite; // multiplies the colour; a box shows it whole on every face, a round part wraps it once
    float glow = 0;
    bool tinted = true;
    float tileSize = 0;

    Finish(Color plain = kWhite) : color(plain) {}
    Finish(Sprite picture, Color shade = kWhite) : color(shade), sprite(std::move(picture)) {}

    /// A repeating texture that spans `metres`, laid by position so that neighbouring parts line up.
    static Finish Tiled(TexturePtr texture, float metres, Color shade = kWhite);
    /// Shows its colour whatever the light.
    Finish Glowing(float amount = 1) const;
    /// Keeps its colour whatever the renderer's tint.
    Finish Untinted() const;
};

/// Merges coloured parts into one mesh. Parts are centred on their placement unless said otherwise; round ones stand
/// along y, and a picture wrapped round one has its middle at +z.
class MeshKit {
public:
    /// 12 triangles.
    MeshKit& Box(const PartPose& at, Vec3 size, const Finish& finish);
    /// From corner to corner.
    MeshKit& Block(Vec3 min, Vec3 max, const Finish& finish);
    /// 44 triangles.
    MeshKit& BevelBox(const PartPose& at, Vec3 size, float bevel, const Finish& finish);
    /// 4 triangles a side, less 4.
    MeshKit& Cylinder(const PartPose& at, float radius, float height, const Finish& finish, int sides = 12);
    MeshKit& Cone(const PartPose& at, float bottomRadius, float topRadius, float height, const Finish& finish,
                  int sides = 12);
    MeshKit& Rod(Vec3 from, Vec3 to, float radius, const Finish& finish, int sides = 8);
    /// Scale the placement for an egg.
    MeshKit& Sphere(const PartPose& at, float radius, const Finish& finish, int sides = 10);
    /// Turns (radius, y) points, listed from the bottom up, about y. A radius of 0 closes that end; without one it is
    /// an open sleeve, such as a label. Bends sharper than 40 degrees stay sharp.
    MeshKit& Lathe(const PartPose& at, const std::vector<Vec2>& profile, const Finish& finish, int sides = 12);
    /// An (x, y) outline, which may be concave, made `depth` thick along z.
    MeshKit& Extrude(const PartPose& at, const std::vector<Vec2>& outline, float depth, const Finish& finish);
    /// Upright and facing +z, from where its picture reads the right way round.
    MeshKit& Quad(const PartPose& at, Vec2 size, const Finish& finish);
    /// A quad cut into cells of at most `cell` metres. Lamps light the corners of triangles: use it for big surfaces.
    MeshKit& Grid(const PartPose& at, Vec2 size, float cell, const Finish& finish);
    /// A flat convex polygon that faces along cross(b - a, c - a).
    MeshKit& Polygon(const std::vector<Vec3>& corners, const Finish& finish);
    /// All the parts of another mesh.
    MeshKit& Add(const PartPose& at, const Mesh& mesh, Color tint = kWhite);

    /// Until the matching `Pop`, placements are relative to this one.
    MeshKit& Push(const PartPose& frame);
    MeshKit& Pop();

    /// Gives every face added so far its own flat normal: the low-poly look for foliage and rocks.
    MeshKit& Facet();
    /// Changes every vertex added so far: for baked shading and bends.
    MeshKit& Reshape(const std::function<void(MeshVertex&)>& change);

    MeshPtr Build() const;

private:
    class Shape;
    struct Group {
        TexturePtr texture;
        std::vector<std::uint32_t> indices;
    };

    std::vector<std::uint32_t>& IndicesFor(const TexturePtr& texture);

    std::vector<MeshVertex> m_Vertices;
    std::vector<Group> m_Groups;
    std::vector<Mat4> m_Frames{Mat4(1)};
};

} // namespace tb
