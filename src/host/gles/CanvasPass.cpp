#include "host/gles/CanvasPass.h"

#include "host/gles/Shaders.h"

namespace tb {
namespace {

Mat4 ToWorld(const CanvasRenderer& canvas) { return canvas.Owner().Matrix() * canvas.ToLocal(); }

} // namespace

CanvasPass::CanvasPass(Device& device)
    : m_Device(device), m_InWorld(Shaders::kCanvas), m_OnScreen(Shaders::kCanvas, "#define ON_SCREEN\n") {}

void CanvasPass::DrawMounted(RenderScene& scene) {
    if (std::exchange(scene.mountedCanvasesChanged, false))
        MergeMounted(scene);
    m_InWorld.Use();
    Draw(m_Mounted, true);
}

// Mounted canvases do not cover each other, so only the order within each matters: all first runs go first.
void CanvasPass::MergeMounted(const RenderScene& scene) {
    m_Mounted.Clear();
    m_MountedRuns.clear();
    for (const CanvasRenderer* canvas : scene.canvases) {
        if (canvas->m_Kind != CanvasRenderer::Kind::Mounted)
            continue;
        const CanvasMesh& mesh = canvas->Contents();
        const std::uint32_t firstVertex = m_Mounted.AddVertices(mesh, ToWorld(*canvas));
        for (std::size_t depth = 0; depth < mesh.Runs().size(); ++depth)
            m_MountedRuns.push_back({depth, &mesh, firstVertex});
    }
    std::ranges::sort(m_MountedRuns, {}, [](const MountedRun& run) {
        return std::tuple(run.depth, run.mesh->Runs()[run.depth].texture.get(), run.firstVertex);
    });
    for (const MountedRun& run : m_MountedRuns)
        m_Mounted.AddRun(*run.mesh, run.mesh->Runs()[run.depth], run.firstVertex);
    m_Mounted.Upload(GL_STATIC_DRAW);
}

void CanvasPass::DrawFloating(const RenderScene& scene, CanvasRenderer::Kind kind, Vec3 eye) {
    m_Floating.clear();
    std::ranges::copy_if(scene.canvases, std::back_inserter(m_Floating),
                         [&](const CanvasRenderer* canvas) { return canvas->m_Kind == kind; });
    if (m_Floating.empty())
        return;
    std::ranges::sort(m_Floating, std::greater(),
                      [&](const CanvasRenderer* canvas) { return SquaredLength(canvas->Owner().Position() - eye); });
    m_Passing.Clear();
    for (const CanvasRenderer* canvas : m_Floating)
        m_Passing.Add(canvas->Contents(), ToWorld(*canvas));
    m_Passing.Upload(GL_STREAM_DRAW);
    m_InWorld.Use();
    Draw(m_Passing, kind != CanvasRenderer::Kind::OnTop);
}

void CanvasPass::DrawOverlay(const CanvasMesh& overlay, Vec2 screenSize) {
    m_Passing.Clear();
    m_Passing.Add(overlay, Mat4(1));
    m_Passing.Upload(GL_STREAM_DRAW);
    m_OnScreen.Use(kWhite, {screenSize, 0, 0});
    Draw(m_Passing, false);
}

void CanvasPass::Draw(const Merged& merged, bool depthTest) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    gl::Switch(GL_DEPTH_TEST, depthTest);
    gl::Switch(GL_POLYGON_OFFSET_FILL, depthTest);
    glBindVertexArray(merged.layout);
    for (const CanvasMesh::Run& run : merged.runs) {
        m_Device.Bind(run.texture, Device::Filter::Smooth);
        m_Device.DrawIndexed(run.firstIndex, run.indexCount);
    }
}

void CanvasPass::Merged::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

std::uint32_t CanvasPass::Merged::AddVertices(const CanvasMesh& mesh, const Mat4& matrix) {
    const auto first = std::uint32_t(vertices.size());
    for (const CanvasVertex& vertex : mesh.Vertices())
        vertices.push_back({matrix * Vec4(vertex.position, 0, 1), vertex.uv, vertex.color});
    return first;
}

void CanvasPass::Merged::AddRun(const CanvasMesh& mesh, const CanvasMesh::Run& run, std::uint32_t firstVertex) {
    if (runs.empty() || runs.back().texture != run.texture)
        runs.push_back({run.texture, std::uint32_t(indices.size())});
    runs.back().indexCount += run.indexCount;
    for (const std::uint32_t index : mesh.Indices().subspan(run.firstIndex, run.indexCount))
        indices.push_back(firstVertex + index);
}

void CanvasPass::Merged::Add(const CanvasMesh& mesh, const Mat4& matrix) {
    const std::uint32_t firstVertex = AddVertices(mesh, matrix);
    for (const CanvasMesh::Run& run : mesh.Runs())
        AddRun(mesh, run, firstVertex);
}

void CanvasPass::Merged::Upload(GLenum usage) {
    glBindVertexArray(layout);
    gl::Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices, usage);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, usage);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

} // namespace tb
