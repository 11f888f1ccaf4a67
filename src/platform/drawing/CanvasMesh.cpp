/*
 * Collects triangles into shared vertex and index lists and groups the indices into runs by
 * texture. Shapes pass through AddPolygon, which clips them, finds their run and splits them into
 * triangles, while Append copies a finished mesh. Only the last run ever grows, so RunFor has to
 * be called before the new indices are pushed.
 */
#include "platform/drawing/CanvasMesh.h"

#include <array>

namespace tb {
namespace {

constexpr std::size_t kMostCorners = 12;

struct Corners {
    std::array<CanvasVertex, kMostCorners + 4> items; // each side of the clip can add one
    std::size_t count = 0;
};

CanvasVertex Between(const CanvasVertex& a, const CanvasVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), a.color.ToColor().Mix(b.color.ToColor(), t)};
}

/// Keeps the part where `side * (position[axis] - edge)` is not negative.
Corners Cut(const Corners& polygon, int axis, float edge, float side) {
    Corners kept;
    // One step can add two corners, the start of the side and a crossing, so room for both is
    // checked first.
    for (std::size_t i = 0; i < polygon.count && kept.count + 2 <= kept.items.size(); ++i) {
        const CanvasVertex& from = polygon.items[i];
        const CanvasVertex& to = polygon.items[(i + 1) % polygon.count];
        const float fromDepth = side * (from.position[axis] - edge);
        const float toDepth = side * (to.position[axis] - edge);
        if (fromDepth >= 0)
            kept.items[kept.count++] = from;
        // Depths of 3 and -1 cross at 3 / 4 of the way. A corner exactly on the edge gives a
        // product of 0: it was kept above and adds no second point.
        if (fromDepth * toDepth < 0)
            kept.items[kept.count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    return kept;
}

} // namespace

void CanvasMesh::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Runs.clear();
    m_Clip.reset();
    m_Area.reset();
}

void CanvasMesh::AddRect(const TexturePtr& texture, Rect rect, Rect uv, Color color) {
    const Rgba packed = color;
    const std::array<CanvasVertex, 4> corners{{{rect.min, uv.min, packed},
                                               {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, packed},
                                               {rect.max, uv.max, packed},
                                               {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, packed}}};
    AddPolygon(texture, corners);
}

void CanvasMesh::AddPolygon(const TexturePtr& texture, std::span<const CanvasVertex> corners) {
    // Checked even without a clip, so the limit does not depend on where a shape lies. The copy
    // below relies on it to fit the array.
    if (corners.size() > kMostCorners)
        throw std::invalid_argument("A canvas polygon has too many corners");
    Corners clipped;
    if (m_Clip && !std::ranges::all_of(corners, [&](const CanvasVertex& v) { return m_Clip->Contains(v.position); })) {
        std::ranges::copy(corners, clipped.items.begin());
        clipped.count = corners.size();
        for (const int axis : {0, 1})
            clipped = Cut(Cut(clipped, axis, m_Clip->min[axis], 1), axis, m_Clip->max[axis], -1);
        // The span now points into `clipped`, which is why that is declared outside this block.
        corners = {clipped.items.data(), clipped.count};
    }
    // A shape that is clipped away leaves before RunFor, so it opens no empty run.
    if (corners.size() < 3)
        return;

    Run& run = RunFor(texture);
    const auto first = std::uint32_t(m_Vertices.size());
    for (const CanvasVertex& corner : corners) {
        // The marker uv is what lets a plain shape sit in a textured run.
        m_Vertices.push_back({corner.position, texture ? corner.uv : kNoUv, corner.color});
        Cover({corner.position, corner.position});
    }
    // A fan around the first corner, which is why the polygon must be convex. A quad that starts
    // at vertex 8 gives 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        m_Indices.insert(m_Indices.end(), {first, first + i - 1, first + i});
    run.indexCount = std::uint32_t(m_Indices.size()) - run.firstIndex;
}

void CanvasMesh::AddTriangles(const TexturePtr& texture, std::span<const CanvasVertex> corners) {
    for (std::size_t i = 0; i + 3 <= corners.size(); i += 3)
        AddPolygon(texture, corners.subspan(i, 3));
}

void CanvasMesh::Append(const CanvasMesh& other) {
    if (other.m_Area)
        Cover(*other.m_Area);
    // Taken before the vertices are copied, as the offset that moves the other mesh's indices to
    // their new place.
    const auto first = std::uint32_t(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), other.m_Vertices.begin(), other.m_Vertices.end());
    for (const Run& added : other.m_Runs) {
        RunFor(added.texture).indexCount += added.indexCount;
        for (const std::uint32_t index : other.Indices().subspan(added.firstIndex, added.indexCount))
            m_Indices.push_back(first + index);
    }
}

CanvasMesh::Run& CanvasMesh::RunFor(const TexturePtr& texture) {
    // Textures A, none, B give two runs: the plain shape joins A's, and B opens its own.
    if (m_Runs.empty() || (texture && m_Runs.back().texture && m_Runs.back().texture != texture))
        m_Runs.push_back({.firstIndex = std::uint32_t(m_Indices.size())});
    Run& run = m_Runs.back();
    // A run that began with plain shapes takes the first texture that arrives.
    if (!run.texture)
        run.texture = texture;
    return run;
}

void CanvasMesh::Cover(Rect area) {
    m_Area = m_Area ? Rect{glm::min(m_Area->min, area.min), glm::max(m_Area->max, area.max)} : area;
}

} // namespace tb
