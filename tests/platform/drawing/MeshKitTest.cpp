/*
 * Builds meshes with the kit and checks them by geometry instead of by vertex lists. Solids are
 * measured by their enclosed volume, which goes wrong if a face is missing or turned, and pictures
 * by comparing texture coordinates with positions.
 */
#include "platform/drawing/MeshKit.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

/// Negative for a mesh that is inside out, and off the mark for one with a hole or a flipped face.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Every three indices make one triangle.
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The winding has to agree with the stored normal, which the volume alone would not show.
        EXPECT_GT(glm::dot(facing, corner(0).normal), 0) << "triangle " << i / 3;
        // Each triangle and the origin span a tetrahedron with a signed volume. For a closed mesh
        // the parts outside cancel out, wherever the mesh stands.
        volume += glm::dot(corner(0).position, facing) / 6;
    }
    return volume;
}

TEST(MeshKit, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const MeshPtr cube = MeshKit().Box({}, Vec3(1), kWhite).Build();
    const PartPose at({3, 4, 5}, Euler(10, 20, 30));
    // A negative scale on one axis reverses the winding, so the kit has to turn the triangles
    // back. The volume becomes 1 * 2 * 1 = 2.
    const PartPose mirrored({3, 4, 5}, {}, {-1, 2, 1});
    // With 4 sides a round solid of radius 1 has a square base of area 2, so the cylinder holds 2
    // * 2 = 4 and the cone 2 * 3 / 3 = 2. The bevel takes 12 * 0.005 * 1.8 = 0.108 off the edges
    // of 8, and a little more at the corners.
    const std::tuple<const char*, MeshKit, float> cases[]{
        {"box", MeshKit().Box(at, {1, 2, 3}, kWhite), 6},
        {"bevelled box", MeshKit().BevelBox(at, Vec3(2), 0.1f, kWhite), 7.885f},
        {"cylinder", MeshKit().Cylinder(at, 1, 2, kWhite, 4), 4},
        {"pointed cone", MeshKit().Cone(at, 1, 0, 3, kWhite, 4), 2},
        {"sphere", MeshKit().Sphere(at, 1, kWhite, 96), 4.18f},
        {"lathe", MeshKit().Lathe(at, {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}}, kWhite, 4), 4},
        {"concave extrusion", MeshKit().Extrude(at, clockwiseL, 2, kWhite), 6},
        {"mirrored part", MeshKit().Box(mirrored, Vec3(1), kWhite), 2},
        {"mirrored mesh", MeshKit().Push(at).Add(mirrored, *cube).Pop().Facet(), 2},
    };
    for (const auto& [name, kit, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(Volume(*kit.Build()), volume, 0.01f);
    }
}

TEST(MeshKit, PicturesReadTheRightWayRoundFromTheFront) {
    const Sprite picture = Sprite::Whole(Texture::Blank(4, 4));
    for (const MeshKit& kit : {MeshKit().Quad({0, 0, 1}, {2, 2}, picture), MeshKit().Box({}, Vec3(2), picture),
                               MeshKit().Lathe({}, {{1, -1}, {1, 1}}, picture, 8)}) {
        const MeshPtr mesh = kit.Build();
        for (const MeshVertex& vertex : mesh->vertices) {
            // Skips faces that do not look towards +z, and vertices near the middle, where the
            // picture's halves meet.
            if (vertex.normal.z < 0.5f || std::abs(vertex.position.x) < 0.1f)
                continue;
            EXPECT_EQ(vertex.uv.x < 0.5f, vertex.position.x > 0); // seen from +z, the left is +x
            EXPECT_EQ(vertex.uv.y < 0.5f, vertex.position.y > 0);
        }
    }
}

} // namespace
} // namespace tb
