#pragma once

#include "host/gles/Device.h"
#include "host/gles/Program.h"
#include "platform/drawing/CanvasRenderer.h"
#include "platform/drawing/RenderScene.h"

namespace tb {

/// Draws canvases, in the world and on the screen.
class CanvasPass {
public:
    explicit CanvasPass(Device& device);

    void DrawMounted(RenderScene& scene);
    void DrawFloating(const RenderScene& scene, CanvasRenderer::Kind kind, Vec3 eye);
    void DrawOverlay(const CanvasMesh& overlay, Vec2 screenSize);

private:
    /// Canvases merged into one pair of buffers.
    struct Merged {
        struct Vertex {
            Vec3 position;
            Vec2 uv;
            Rgba color;
        };

        void Clear();
        /// Answers the index of its first vertex.
        std::uint32_t AddVertices(const CanvasMesh& mesh, const Mat4& matrix);
        void AddRun(const CanvasMesh& mesh, const CanvasMesh::Run& run, std::uint32_t firstVertex);
        void Add(const CanvasMesh& mesh, const Mat4& matrix);
        void Upload(GLenum usage);

        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<CanvasMesh::Run> runs;
        gl::VertexArray layout;
        gl::Buffer vertexBuffer;
        gl::Buffer indexBuffer;
    };

    struct MountedRun {
        std::size_t depth; // its place among its canvas's runs
        const CanvasMesh* mesh;
        std::uint32_t firstVertex;
    };

    void MergeMounted(const RenderScene& scene);
    void Draw(const Merged& merged, bool depthTest);

    Device& m_Device;
    Program m_InWorld;
    Program m_OnScreen;
    Merged m_Mounted;
    Merged m_Passing;
    std::vector<MountedRun> m_MountedRuns;
    std::vector<const CanvasRenderer*> m_Floating;
};

} // namespace tb
