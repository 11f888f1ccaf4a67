#pragma once

#include "host/gles/Gl.h"
#include "platform/drawing/Mesh.h"
#include "platform/drawing/Renderer.h"

#include <unordered_map>

namespace tb {

/// The device's copy of a mesh.
class MeshBuffers {
public:
    void Upload(const Mesh& mesh, GLenum usage);
    void Bind() const { glBindVertexArray(m_Layout); }

private:
    gl::VertexArray m_Layout;
    gl::Buffer m_Vertices;
    gl::Buffer m_Indices;
};

/// What all passes share: the device's copies of meshes and textures, and the count of what was drawn.
class Device {
public:
    enum class Filter { Fast, Smooth };

    Device();

    /// There, multisampling and anisotropic filtering each cost several times the rest of a frame.
    bool IsSoftware() const { return m_IsSoftware; }

    /// Frees the copies of what no longer exists, and starts the count anew.
    void BeginFrame();
    FrameFigures Figures() const { return m_Figures; }

    /// To the picture unit. Null unbinds it.
    void Bind(const TexturePtr& texture, Filter filter);
    void Bind(const MeshPtr& mesh);
    void DrawIndexed(std::uint32_t firstIndex, std::uint32_t indexCount, int instances = 1);
    /// One triangle over the whole viewport.
    void DrawScreen();

private:
    struct StoredTexture {
        std::weak_ptr<Texture> source;
        gl::Texture name;
    };
    struct StoredMesh {
        std::weak_ptr<const Mesh> source;
        MeshBuffers buffers;
    };

    bool m_IsSoftware;
    int m_UnflushedTriangles = 0;
    std::unordered_map<const Texture*, StoredTexture> m_Textures;
    std::unordered_map<const Mesh*, StoredMesh> m_Meshes;
    gl::Sampler m_Samplers[2][2]; // by filter, then by wrapping
    gl::VertexArray m_NoVertices;
    FrameFigures m_Figures;
};

} // namespace tb
