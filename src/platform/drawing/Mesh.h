#pragma once

#include "platform/core/Math.h"
#include "platform/drawing/Texture.h"

namespace tb {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Rgba color;
    std::uint8_t glow = 0;     // 255 ignores all light
    std::uint8_t textured = 0; // 255 multiplies the colour by the texture
    std::uint8_t tinted = 255; // 255 multiplies it by the renderer's tint
    std::uint8_t padding = 0;
};

/// Triangles that never change, shared by all who show them; `MeshKit` makes them. A triangle (a, b, c) faces along
/// cross(b - a, c - a).
struct Mesh {
    /// Indices that share a texture, which may be null.
    struct Part {
        TexturePtr texture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    Bounds bounds;
    /// The corners of its large upright triangles, which are worth testing other things against.
    std::vector<Vec3> occluders;

    int TriangleCount() const { return int(indices.size() / 3); }
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace tb
