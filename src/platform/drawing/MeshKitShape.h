#pragma once

#include "platform/drawing/MeshKit.h"

namespace tb {

/// Writes one part into a kit, in the part's own space.
class MeshKit::Shape {
public:
    Shape(MeshKit& kit, const PartPose& at, const Finish& finish);

    /// `uv` is in 0..1 across the part's picture.
    std::uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// A flat convex face, in either winding. Its picture is projected on the side of a box of `size` that it faces.
    void Face(std::span<const Vec3> corners, Vec3 normal, Vec3 size);
    void Face(std::initializer_list<Vec3> corners, Vec3 normal, Vec3 size) {
        Face(std::span(corners.begin(), corners.size()), normal, size);
    }

    /// Where a point falls on the picture of the box's side that faces along `normal`.
    static Vec2 BoxUv(Vec3 point, Vec3 normal, Vec3 size);

private:
    MeshKit& m_Kit;
    const Finish& m_Finish;
    std::vector<std::uint32_t>& m_Indices;
    Mat4 m_Matrix;
    glm::mat3 m_NormalMatrix;
    bool m_Mirrored;
};

} // namespace tb
