/*
 * Collects transformed vertices and, for each texture, a list of indices, then packs them into one
 * shared mesh. A Shape takes the placement on top of the frame stack when it is constructed and
 * writes vertices and triangles straight into the kit. Everything is therefore stored in the kit's
 * own space, and a later Push or Pop moves nothing that was added before. Facet and Reshape rework
 * what is there so far, and Build measures the result last.
 */
#include "platform/drawing/MeshKitShape.h"

#include <glm/ext/matrix_transform.hpp>

namespace tb {
namespace {

/// Right and up, as seen from outside the side of a box that faces most nearly along `normal`.
std::pair<Vec3, Vec3> SideAxes(Vec3 normal) {
    // Ties go to z, then to x. For a normal of +z, right is -x, because the viewer looks back
    // along -z.
    const Vec3 weight = glm::abs(normal);
    if (weight.z >= weight.x && weight.z >= weight.y)
        return {kRight * -glm::sign(normal.z), kUp};
    if (weight.x >= weight.y)
        return {kForward * glm::sign(normal.x), kUp};
    return {-kRight, kForward * -glm::sign(normal.y)};
}

// The inverse transpose keeps normals at right angles to their surface when the scale is uneven.
glm::mat3 NormalMatrix(const Mat4& matrix) { return glm::transpose(glm::inverse(glm::mat3(matrix))); }
bool IsMirrored(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }
// A vector without length, as from a triangle with no area, becomes up, since normalizing it would
// divide by zero.
Vec3 Direction(Vec3 v) { return SquaredLength(v) > 0 ? glm::normalize(v) : kUp; }

std::vector<Vec3> OccludersOf(const Mesh& mesh) {
    constexpr float kSmallestArea = 0.15f; // square metres, as seen from the side
    std::vector<Vec3> corners;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // Half the length of the cross product is the area. An upright triangle with legs of 1 and
        // 0.5 has 0.25 and is kept.
        if (glm::length(Flat(glm::cross(corner(1) - corner(0), corner(2) - corner(0)))) / 2 >= kSmallestArea)
            corners.insert(corners.end(), {corner(0), corner(1), corner(2)});
    }
    return corners;
}

} // namespace

Mat4 PartPose::Matrix() const {
    // Applied from right to left: scale, then rotation, then translation, so the scale follows the
    // part's own axes.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Finish Finish::Tiled(TexturePtr texture, float metres, Color shade) {
    Finish finish(Sprite::Whole(std::move(texture)), shade);
    finish.tileSize = metres;
    return finish;
}

Finish Finish::Glowing(float amount) const {
    Finish finish = *this;
    finish.glow = amount;
    return finish;
}

Finish Finish::Untinted() const {
    Finish finish = *this;
    finish.tinted = false;
    return finish;
}

// The shape keeps a reference to the finish and to the index list of one group. A new group can
// move the groups in memory, so finish a shape before adding a part with another texture.
MeshKit::Shape::Shape(MeshKit& kit, const PartPose& at, const Finish& finish)
    : m_Kit(kit), m_Finish(finish), m_Indices(kit.IndicesFor(finish.sprite.texture)),
      m_Matrix(kit.m_Frames.back() * at.Matrix()), m_NormalMatrix(NormalMatrix(m_Matrix)),
      m_Mirrored(IsMirrored(m_Matrix)) {}

std::uint32_t MeshKit::Shape::Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    position = m_Matrix * Vec4(position, 1);
    normal = Direction(m_NormalMatrix * normal);
    // By now the position is in the kit's space, which is what makes tiles of neighbouring parts
    // meet. The 0.5 taken off puts the kit's origin at (0, 0): with tiles of 2 m on a side facing
    // +z, x = -3 gives u = 1.5.
    uv = m_Finish.tileSize > 0 ? BoxUv(position, normal, Vec3(m_Finish.tileSize)) - 0.5f : m_Finish.sprite.UvAt(uv);
    m_Kit.m_Vertices.push_back({position, normal, uv, m_Finish.color, Rgba::Byte(m_Finish.glow),
                                Rgba::Byte(bool(m_Finish.sprite)), Rgba::Byte(m_Finish.tinted)});
    return std::uint32_t(m_Kit.m_Vertices.size() - 1);
}

void MeshKit::Shape::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Mirroring reverses the winding, so swapping two corners keeps the triangle facing outwards.
    m_Indices.insert(m_Indices.end(), {a, m_Mirrored ? c : b, m_Mirrored ? b : c});
}

void MeshKit::Shape::Face(std::span<const Vec3> corners, Vec3 normal, Vec3 size) {
    const auto first = std::uint32_t(m_Kit.m_Vertices.size());
    for (const Vec3& corner : corners)
        Vertex(corner, normal, BoxUv(corner, normal, size));
    // A fan round the first corner, which is why the face must be convex. Corners running against
    // the normal are swapped triangle by triangle; fewer than three corners make no triangles.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        const bool outward = glm::dot(glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]), normal) >= 0;
        Triangle(first, first + (outward ? i - 1 : i), first + (outward ? i : i - 1));
    }
}

Vec2 MeshKit::Shape::BoxUv(Vec3 point, Vec3 normal, Vec3 size) {
    const auto [right, up] = SideAxes(normal);
    // The lower limit avoids dividing by zero for flat parts. On a box of size (2, 1, 1), the
    // point (1, 0.5, 0.5) on the +z side falls on (0, 0), the top left of the picture.
    const Vec3 relative = point / glm::max(size, 1e-6f);
    return {0.5f + glm::dot(relative, right), 0.5f - glm::dot(relative, up)};
}

// Untextured parts join the first group, whatever its texture.
std::vector<std::uint32_t>& MeshKit::IndicesFor(const TexturePtr& texture) {
    // Only the first group can lack a texture, and it takes on the first one that comes along. Its
    // plain vertices are unaffected, as they are marked as untextured.
    for (Group& group : m_Groups) {
        if (!group.texture)
            group.texture = texture;
        if (!texture || group.texture == texture)
            return group.indices;
    }
    return m_Groups.emplace_back(texture).indices;
}

MeshKit& MeshKit::Add(const PartPose& at, const Mesh& mesh, Color tint) {
    const Mat4 matrix = m_Frames.back() * at.Matrix();
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    const auto first = std::uint32_t(m_Vertices.size());
    for (MeshVertex vertex : mesh.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Direction(normalMatrix * vertex.normal);
        if (vertex.tinted)
            vertex.color = vertex.color.ToColor() * tint;
        m_Vertices.push_back(vertex);
    }
    // The corners are read as 0, 1, 2, or as 0, 2, 1 when the placement mirrors.
    const int swap = IsMirrored(matrix);
    for (const Mesh::Part& part : mesh.parts) {
        std::vector<std::uint32_t>& indices = IndicesFor(part.texture);
        for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
            for (const int corner : {0, 1 + swap, 2 - swap})
                indices.push_back(first + mesh.indices[i + corner]);
        }
    }
    return *this;
}

MeshKit& MeshKit::Push(const PartPose& frame) {
    m_Frames.push_back(m_Frames.back() * frame.Matrix());
    return *this;
}

MeshKit& MeshKit::Pop() {
    // The bottom frame is the identity and has to stay, because placements read the last frame.
    if (m_Frames.size() < 2)
        throw std::logic_error("MeshKit::Pop without a Push");
    m_Frames.pop_back();
    return *this;
}

MeshKit& MeshKit::Facet() {
    // Vertices are copied out once for each index, so that no two triangles share a normal: a quad
    // goes from 4 vertices to 6.
    const std::vector<MeshVertex> shared = std::exchange(m_Vertices, {});
    for (Group& group : m_Groups) {
        for (std::size_t i = 0; i < group.indices.size(); i += 3) {
            const auto corner = [&](int n) { return shared[group.indices[i + n]].position; };
            const Vec3 normal = Direction(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
            for (std::uint32_t& index : std::span(group.indices).subspan(i, 3)) {
                m_Vertices.emplace_back(shared[index]).normal = normal;
                index = std::uint32_t(m_Vertices.size() - 1);
            }
        }
    }
    return *this;
}

MeshKit& MeshKit::Reshape(const std::function<void(MeshVertex&)>& change) {
    std::ranges::for_each(m_Vertices, change);
    return *this;
}

MeshPtr MeshKit::Build() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = m_Vertices;
    for (const Group& group : m_Groups) {
        // The part has to be noted before its indices are appended, while the size of the list is
        // still its first index.
        mesh->parts.push_back(
            {group.texture, std::uint32_t(mesh->indices.size()), std::uint32_t(group.indices.size())});
        mesh->indices.insert(mesh->indices.end(), group.indices.begin(), group.indices.end());
    }
    // Starting at a vertex rather than at zero keeps the origin out of the box when the mesh lies
    // away from it.
    if (!m_Vertices.empty())
        mesh->bounds = {m_Vertices[0].position, m_Vertices[0].position};
    for (const MeshVertex& vertex : m_Vertices)
        mesh->bounds = {glm::min(mesh->bounds.min, vertex.position), glm::max(mesh->bounds.max, vertex.position)};
    mesh->occluders = OccludersOf(*mesh);
    return mesh;
}

} // namespace tb
