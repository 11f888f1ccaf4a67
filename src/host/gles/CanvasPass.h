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

    /// What `view` cannot see costs nothing.
    void DrawMounted(RenderScene& scene, const Mat4& view);
    void DrawFloating(const RenderScene& scene, CanvasRenderer::Kind kind, const Mat4& view, Vec3 eye);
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
        void UploadVertices(GLenum usage);
        void UploadIndices(std::span<const std::uint32_t> shown, GLenum usage);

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
        std::uint32_t canvas;         // in `m_MountedBounds`
        std::uint32_t firstIndex = 0; // of its indices among the merged ones
        std::uint32_t indexCount = 0;
        std::uint32_t merged = 0; // the merged run that holds it
    };

    void MergeMounted(const RenderScene& scene);
    /// Answers whether what is seen changed.
    bool SeeMounted(const Mat4& view);
    void ShowMounted();
    void Draw(GLuint layout, std::span<const CanvasMesh::Run> runs, bool depthTest);

    Device& m_Device;
    Program m_InWorld;
    Program m_OnScreen;
    Merged m_Mounted;
    Merged m_Passing;
    std::vector<MountedRun> m_MountedRuns; // in the order of drawing
    std::vector<Bounds> m_MountedBounds;
    std::vector<std::uint8_t> m_MountedSeen; // by canvas
    std::optional<Mat4> m_MountedView;
    std::vector<std::uint32_t> m_ShownIndices;
    std::vector<CanvasMesh::Run> m_ShownRuns;
    std::vector<const CanvasRenderer*> m_Floating;
};

} // namespace tb
