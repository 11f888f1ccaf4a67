/*
 * Builds the kit's solids and flat parts out of a few basic ones. Boxes end in BevelBox, rods and
 * cylinders in Cone, which adds caps to a Lathe, and quads in Grid. Flat pieces go through
 * Shape::Face, which sorts out the winding itself, while Sphere, Lathe and Grid index their own
 * rows of vertices and must list corners in outward order. Points are given in the part's own
 * space, and the Shape places them in the kit.
 */
#include "platform/drawing/MeshKitShape.h"

namespace tb {
namespace {

constexpr Vec3 kAxes[]{kRight, kUp, kForward};
constexpr float kSides[]{-1, 1};

// Positive when b lies anticlockwise from a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Half way round is +z, and the angle grows to the right as seen from outside.
Vec3 Around(float turns) { return {std::sin(turns * 2 * kPi), 0, -std::cos(turns * 2 * kPi)}; }

/// Outwards from a profile that runs upwards, or an outline that runs anticlockwise.
Vec2 EdgeNormal(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

// A bend of 30 degrees has a cosine of 0.87 and gets the average normal; one of 45 degrees has
// 0.71 and keeps its own. A zero neighbour, which stands for no edge, also leaves the normal as it
// is.
Vec2 Smoothed(Vec2 own, Vec2 neighbour) {
    constexpr float kCosineOfSharpBend = 0.76f;
    return glm::dot(own, neighbour) > kCosineOfSharpBend ? Normalized(own + neighbour) : own;
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise outline.
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

bool IsEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    // An ear turns left at b and has no other point of the outline in it or on its rim. Points
    // equal to a corner are passed over, so a repeated point does not block it.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

/// Three corners for each triangle, by clipping ears.
std::vector<Vec2> Triangulate(std::vector<Vec2> outline) {
    std::vector<Vec2> corners;
    // Counts the tries since the last ear and gives up after a full round without one, so an
    // outline that crosses itself or has collapsed to a line still ends the loop. A simple L of
    // six points gives 4 triangles, or 12 corners.
    for (std::size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size();) {
        const std::size_t count = outline.size();
        const Vec2 a = outline[i % count], b = outline[(i + 1) % count], c = outline[(i + 2) % count];
        if (IsEar(outline, a, b, c)) {
            corners.insert(corners.end(), {a, b, c});
            // Cutting off the ear removes its middle corner, b; the same start is then tried again
            // with the next points.
            outline.erase(outline.begin() + std::ptrdiff_t((i + 1) % count));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return corners;
}

} // namespace

MeshKit& MeshKit::Box(const PartPose& at, Vec3 size, const Finish& finish) { return BevelBox(at, size, 0, finish); }

MeshKit& MeshKit::Block(Vec3 min, Vec3 max, const Finish& finish) {
    // The corners may come in either order, since the size is taken without its sign.
    return Box((min + max) * 0.5f, glm::abs(max - min), finish);
}

MeshKit& MeshKit::BevelBox(const PartPose& at, Vec3 size, float bevel, const Finish& finish) {
    Shape shape(*this, at, finish);
    // Staying below half the shortest side keeps the inner box from turning inside out. For a size
    // of (1, 1, 0.1), a bevel of 0.1 becomes 0.049.
    bevel = std::min(bevel, 0.49f * std::min({size.x, size.y, size.z}));
    const Vec3 inner = size * 0.5f - bevel;
    // Each face adds the strips towards the next axis only, so the 12 edges are made once each.
    // With 6 faces and 8 corners that is 12 + 24 + 8 = 44 triangles.
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 second = kAxes[(axis + 1) % 3];
        const Vec3 u = second * inner;
        const Vec3 v = kAxes[(axis + 2) % 3] * inner;
        for (const float side : kSides) {
            const Vec3 normal = kAxes[axis] * side;
            const Vec3 middle = normal * size * 0.5f;
            shape.Face({middle - u - v, middle + u - v, middle + u + v, middle - u + v}, normal, size);
            if (bevel <= 0)
                continue;
            for (const float turn : kSides) {
                const Vec3 near = middle + u * turn;
                // The strip runs from the rim of this face to the rim of its neighbour. In a cube
                // of size 2 with a bevel of 0.1, near is (1, 0.9, 0) and far is (0.9, 1, 0) for
                // the +x face and the +y turn.
                const Vec3 far = near + (second * turn - normal) * bevel;
                shape.Face({near - v, near + v, far + v, far - v}, normal + second * turn, size);
            }
        }
    }
    for (int corner = 0; corner < 8 && bevel > 0; ++corner) {
        // The three bits of the number choose the signs of x, y and z: corner 5 is (1, -1, 1).
        const Vec3 out(kSides[corner & 1], kSides[corner >> 1 & 1], kSides[corner >> 2]);
        const auto tip = [&](int axis) { return out * (inner + kAxes[axis] * bevel); };
        shape.Face({tip(0), tip(1), tip(2)}, out, size);
    }
    return *this;
}

MeshKit& MeshKit::Cylinder(const PartPose& at, float radius, float height, const Finish& finish, int sides) {
    return Cone(at, radius, radius, height, finish, sides);
}

MeshKit& MeshKit::Cone(const PartPose& at, float bottomRadius, float topRadius, float height, const Finish& finish,
                       int sides) {
    const std::vector<Vec2> profile{{bottomRadius, -height / 2}, {topRadius, height / 2}};
    Lathe(at, profile, finish, sides);
    Shape shape(*this, at, finish);
    for (const int end : {0, 1}) {
        std::vector<Vec3> cap;
        // A radius of 0 leaves the cap empty, and Face then adds nothing. Caps have vertices of
        // their own, so the rim stays sharp against the side.
        for (int side = 0; side < sides && profile[end].x > 0; ++side)
            cap.push_back(Around(float(side) / float(sides)) * profile[end].x + kUp * profile[end].y);
        shape.Face(cap, kUp * kSides[end], Vec3(2 * profile[end].x));
    }
    return *this;
}

MeshKit& MeshKit::Rod(Vec3 from, Vec3 to, float radius, const Finish& finish, int sides) {
    // A cylinder stands along y about its middle, so it is turned from up to the rod's direction
    // and put half way between the ends.
    return Cylinder({(from + to) * 0.5f, FromToRotation(kUp, to - from)}, radius, glm::distance(from, to), finish,
                    sides);
}

MeshKit& MeshKit::Sphere(const PartPose& at, float radius, const Finish& finish, int sides) {
    // With 10 sides there are 5 rings of faces, from 6 rows of 11 vertices.
    const int rings = std::max(3, (sides + 1) / 2);
    Shape shape(*this, at, finish);
    const auto first = std::uint32_t(m_Vertices.size());
    for (int ring = 0; ring <= rings; ++ring) {
        const float down = float(ring) / float(rings);
        // The last vertex of a row repeats the place of the first but has u = 1, so the picture
        // does not run backwards across the seam.
        for (int side = 0; side <= sides; ++side) {
            const float turns = float(side) / float(sides);
            const Vec3 normal = Around(turns) * std::sin(down * kPi) + kUp * std::cos(down * kPi);
            shape.Vertex(normal * radius, normal, {turns, down});
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const std::uint32_t above = first + ring * (sides + 1) + side;
            const std::uint32_t below = above + sides + 1;
            // At the poles a whole row falls on one point, so one triangle of each pair would have
            // no area and is left out.
            if (ring > 0)
                shape.Triangle(above, above + 1, below + 1);
            if (ring < rings - 1)
                shape.Triangle(above, below + 1, below);
        }
    }
    return *this;
}

MeshKit& MeshKit::Lathe(const PartPose& at, const std::vector<Vec2>& profile, const Finish& finish, int sides) {
    if (profile.size() < 2)
        return *this;
    Shape shape(*this, at, finish);
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](Vec2 point) { return point.y; });
    const auto addRing = [&](Vec2 point, Vec2 normal) {
        const auto first = std::uint32_t(m_Vertices.size());
        for (int side = 0; side <= sides; ++side) {
            const float turns = float(side) / float(sides);
            shape.Vertex(Around(turns) * point.x + kUp * point.y, Around(turns) * normal.x + kUp * normal.y,
                         {turns, InverseLerp(highest.y, lowest.y, point.y)});
        }
        return first;
    };
    const auto normalOf = [&](std::size_t i) {
        // There is no edge after the last point; the zero normal makes Smoothed keep the other
        // one.
        return i < profile.size() - 1 ? EdgeNormal(profile[i], profile[i + 1]) : Vec2();
    };

    std::uint32_t above = 0;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 normal = normalOf(i);
        const Vec2 lowerNormal = i > 0 ? Smoothed(normal, normalOf(i - 1)) : normal;
        // At a soft bend the ring below is the one the previous edge ended with, as it already has
        // the shared normal. At a sharp bend, or at the start, the edge needs a ring with its own
        // normal. A profile of three points thus takes 3 rings with a bend of 30 degrees and 4
        // with one of 45.
        const std::uint32_t below = lowerNormal != normal ? above : addRing(profile[i], normal);
        above = addRing(profile[i + 1], Smoothed(normal, normalOf(i + 1)));
        for (std::uint32_t side = 0; side < std::uint32_t(sides); ++side) {
            // Where the radius is 0 the ring is a single point, and the triangle with two corners
            // on it is skipped.
            if (profile[i + 1].x > 0)
                shape.Triangle(above + side, above + side + 1, below + side + 1);
            if (profile[i].x > 0)
                shape.Triangle(above + side, below + side + 1, below + side);
        }
    }
    return *this;
}

MeshKit& MeshKit::Extrude(const PartPose& at, const std::vector<Vec2>& outline, float depth, const Finish& finish) {
    Shape shape(*this, at, finish);
    // EdgeNormal and the ear test both rely on this direction.
    const std::vector<Vec2> points = Anticlockwise(outline);
    const float half = depth / 2;
    Vec3 size(0, 0, depth);
    // The picture is centred on the part's origin, so its box reaches equally far both ways: an
    // outline with x from 0 to 3 gets a width of 6 and shows only half the picture.
    for (const Vec2& point : points)
        size = glm::max(size, Vec3(glm::abs(point) * 2.0f, 0));

    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[(i + 1) % points.size()];
        shape.Face({{from, -half}, {to, -half}, {to, half}, {from, half}}, {EdgeNormal(from, to), 0}, size);
    }
    const std::vector<Vec2> cap = Triangulate(points);
    // The same triangles serve both ends, as Face turns them to suit the normal.
    for (std::size_t i = 0; i < cap.size(); i += 3) {
        for (const float side : kSides)
            shape.Face({{cap[i], half * side}, {cap[i + 1], half * side}, {cap[i + 2], half * side}}, kForward * side,
                       size);
    }
    return *this;
}

MeshKit& MeshKit::Quad(const PartPose& at, Vec2 size, const Finish& finish) {
    // A cell no smaller than either side gives exactly one cell.
    return Grid(at, size, std::max({size.x, size.y, 1.0f}), finish);
}

MeshKit& MeshKit::Grid(const PartPose& at, Vec2 size, float cell, const Finish& finish) {
    Shape shape(*this, at, finish);
    // The small deduction keeps rounding errors from adding a cell when the size is a multiple of
    // the cell. A size of 2.5 by 1 with cells of 1 gives 3 by 1.
    const glm::ivec2 cells = glm::max(glm::ivec2(glm::ceil(size / cell - 0.001f)), 1);
    const auto first = std::uint32_t(m_Vertices.size());
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(cells);
            // The picture's left edge lies at +x, which is on the left for a viewer in front of
            // +z.
            shape.Vertex({(0.5f - uv) * size, 0}, kForward, uv);
            // A cell is closed by its last corner, once the vertices above and before it exist.
            if (row == 0 || column == 0)
                continue;
            const std::uint32_t corner = first + row * (cells.x + 1) + column;
            const std::uint32_t above = corner - cells.x - 1;
            shape.Triangle(above - 1, above, corner);
            shape.Triangle(above - 1, corner, corner - 1);
        }
    }
    return *this;
}

MeshKit& MeshKit::Polygon(const std::vector<Vec3>& corners, const Finish& finish) {
    if (corners.size() < 3)
        return *this;
    Bounds bounds{corners[0], corners[0]};
    for (const Vec3& corner : corners)
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    std::vector<Vec3> centred;
    for (const Vec3& corner : corners)
        centred.push_back(corner - bounds.Center());
    // The first three corners set the facing, so they must not lie on one line.
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // Centring the corners on their box makes the picture span exactly that box.
    Shape(*this, bounds.Center(), finish).Face(centred, normal, bounds.Size());
    return *this;
}

} // namespace tb
