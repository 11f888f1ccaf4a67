#pragma once

#include "platform/drawing/Sprite.h"

#include <optional>

namespace tb {

struct CanvasVertex {
    Vec2 position;
    Vec2 uv;
    Rgba color; // straight alpha; multiplies the texture
};

/// Flat, unlit triangles, drawn in the order in which they were added. Each change of texture costs a draw call;
/// untextured shapes and clipping cost none. `Clear` keeps the memory, so refilling it does not allocate.
class CanvasMesh {
public:
    /// Indices that share a texture, which is null when none of them needs one.
    struct Run {
        TexturePtr texture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// The uv of an untextured vertex.
    static constexpr Vec2 kNoUv{-1, -1};

    void Clear();
    /// What is added from now on is cut to this rectangle.
    void SetClip(std::optional<Rect> clip) { m_Clip = clip; }

    /// `uv.min` is shown at `rect.min`. A null texture gives the plain colour.
    void AddRect(const TexturePtr& texture, Rect rect, Rect uv, Color color);
    /// A convex polygon, in either winding: a triangle, a turned quad. At most 12 corners.
    void AddPolygon(const TexturePtr& texture, std::span<const CanvasVertex> corners);
    /// Three corners for each triangle.
    void AddTriangles(const TexturePtr& texture, std::span<const CanvasVertex> corners);
    /// Adds a mesh that was built earlier, as it is: the clip does not apply.
    void Append(const CanvasMesh& other);

    bool IsEmpty() const { return m_Indices.empty(); }
    /// The rectangle around all its vertices; nothing when it has none.
    std::optional<Rect> Area() const { return m_Area; }
    std::span<const CanvasVertex> Vertices() const { return m_Vertices; }
    std::span<const std::uint32_t> Indices() const { return m_Indices; }
    std::span<const Run> Runs() const { return m_Runs; }

private:
    Run& RunFor(const TexturePtr& texture);
    void Cover(Rect area);

    std::vector<CanvasVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Run> m_Runs;
    std::optional<Rect> m_Clip;
    std::optional<Rect> m_Area;
};

} // namespace tb
