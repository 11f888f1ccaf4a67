/*
 * Draws canvases in few calls by merging their vertices and joining neighbouring runs of one
 * texture. Mounted canvases keep their merged vertices on the GPU, and DrawMounted rebuilds them
 * only when the scene says they changed. Floating canvases and overlays are merged anew on each
 * call, in buffers they share, so each is drawn before the next is built. Every path ends in Draw,
 * which sets the blending and depth state and issues the runs in order.
 */
#include "host/gles/CanvasPass.h"

#include "host/gles/Shaders.h"

namespace tb {
namespace {

/// Adds indices to the last run when it has the same texture.
void Extend(std::vector<CanvasMesh::Run>& runs, std::vector<std::uint32_t>& indices, const TexturePtr& texture,
            std::span<const std::uint32_t> added, std::uint32_t shift) {
    // Looking only at the last run keeps the order of painting: textures A, B, A stay three runs.
    if (runs.empty() || runs.back().texture != texture)
        runs.push_back({texture, std::uint32_t(indices.size())});
    runs.back().indexCount += std::uint32_t(added.size());
    // Indices count from the start of their own mesh, so index 2 of a mesh whose vertices begin at
    // 100 becomes 102.
    for (const std::uint32_t index : added)
        indices.push_back(shift + index);
}

} // namespace

CanvasPass::CanvasPass(Device& device)
    : m_Device(device), m_InWorld(Shaders::kCanvas), m_OnScreen(Shaders::kCanvas, "#define ON_SCREEN\n") {}

void CanvasPass::DrawMounted(RenderScene& scene, const Mat4& view) {
    // The flag is taken and cleared together, so one change causes one merge.
    const bool merged = std::exchange(scene.mountedCanvasesChanged, false);
    if (merged)
        MergeMounted(scene);
    // SeeMounted has to come first: after a merge it must still run, to fit the seen flags to the
    // new canvases before ShowMounted reads them. A merge also forces new indices when the flags
    // come out the same.
    if (SeeMounted(view) || merged)
        ShowMounted();
    m_InWorld.Use();
    Draw(m_Mounted.layout, m_ShownRuns, true);
}

// Mounted canvases do not cover each other, so only the order within each matters: all first runs go first. Their
// vertices stay put until one of them changes; only the indices of those in view are sent again as the view turns.
void CanvasPass::MergeMounted(const RenderScene& scene) {
    m_Mounted.Clear();
    m_MountedRuns.clear();
    m_MountedBounds.clear();
    for (const CanvasRenderer* canvas : scene.canvases) {
        const std::optional<Bounds> bounds = canvas->WorldBounds();
        if (canvas->m_Kind != CanvasRenderer::Kind::Mounted || !bounds)
            continue;
        // Counts only the canvases kept here, so it can differ from the place in the scene's list.
        const auto index = std::uint32_t(m_MountedBounds.size());
        m_MountedBounds.push_back(*bounds);
        const CanvasMesh& mesh = canvas->Contents();
        const std::uint32_t firstVertex = m_Mounted.AddVertices(mesh, canvas->ToWorld());
        // The mesh pointer serves only during this merge; later frames go by the index ranges
        // stored below.
        for (std::size_t depth = 0; depth < mesh.Runs().size(); ++depth)
            m_MountedRuns.push_back({depth, &mesh, firstVertex, index});
    }
    // Depth comes first, to keep the order within a canvas. Texture comes next, so that equal ones
    // meet: two canvases that each draw texture A and then B give two runs instead of four.
    std::ranges::sort(m_MountedRuns, {}, [](const MountedRun& run) {
        return std::tuple(run.depth, run.mesh->Runs()[run.depth].texture.get(), run.firstVertex);
    });
    for (MountedRun& run : m_MountedRuns) {
        const CanvasMesh::Run& own = run.mesh->Runs()[run.depth];
        // Taken before AddRun appends, so it is where this run's indices will begin.
        run.firstIndex = std::uint32_t(m_Mounted.indices.size());
        run.indexCount = own.indexCount;
        m_Mounted.AddRun(*run.mesh, own, run.firstVertex);
        // AddRun either extended the last merged run or started a new one, so the last one holds
        // these indices.
        run.merged = std::uint32_t(m_Mounted.runs.size() - 1);
    }
    m_Mounted.UploadVertices(GL_STATIC_DRAW);
    // Forgetting the view makes SeeMounted test the new bounds even if the camera has not moved.
    m_MountedView.reset();
}

bool CanvasPass::SeeMounted(const Mat4& view) {
    if (m_MountedView == view)
        return false;
    m_MountedView = view;
    const Frustum frustum(view);
    bool changed = m_MountedSeen.size() != m_MountedBounds.size();
    m_MountedSeen.resize(m_MountedBounds.size());
    for (std::size_t i = 0; i < m_MountedBounds.size(); ++i) {
        const std::uint8_t seen = frustum.Sees(m_MountedBounds[i]);
        // The exchange is evaluated even when a change is already known, so each flag is brought
        // up to date.
        changed |= std::exchange(m_MountedSeen[i], seen) != seen;
    }
    return changed;
}

// Leaving runs out keeps the order of the rest, so the picture is the same.
void CanvasPass::ShowMounted() {
    m_ShownIndices.clear();
    m_ShownRuns.clear();
    for (const MountedRun& run : m_MountedRuns) {
        // Packs the visible indices together. If three canvases share a run and the middle one is
        // out of view, the other two still go in one call. The shift is 0 because the merged
        // indices already point at merged vertices.
        if (m_MountedSeen[run.canvas])
            Extend(m_ShownRuns, m_ShownIndices, m_Mounted.runs[run.merged].texture,
                   std::span(m_Mounted.indices).subspan(run.firstIndex, run.indexCount), 0);
    }
    m_Mounted.UploadIndices(m_ShownIndices, GL_DYNAMIC_DRAW);
}

void CanvasPass::DrawFloating(const RenderScene& scene, CanvasRenderer::Kind kind, const Mat4& view, Vec3 eye) {
    const Frustum frustum(view);
    m_Floating.clear();
    std::ranges::copy_if(scene.canvases, std::back_inserter(m_Floating), [&](const CanvasRenderer* canvas) {
        return canvas->m_Kind == kind && canvas->IsSeen(frustum);
    });
    if (m_Floating.empty())
        return;
    // Farthest first, because blending needs what lies behind to be drawn already and Draw writes
    // no depth to sort it out.
    std::ranges::sort(m_Floating, std::greater(),
                      [&](const CanvasRenderer* canvas) { return SquaredLength(canvas->Owner().Position() - eye); });
    m_Passing.Clear();
    for (const CanvasRenderer* canvas : m_Floating)
        m_Passing.Add(canvas->Contents(), canvas->ToWorld());
    m_Passing.Upload(GL_STREAM_DRAW);
    m_InWorld.Use();
    Draw(m_Passing.layout, m_Passing.runs, kind != CanvasRenderer::Kind::OnTop);
}

void CanvasPass::DrawOverlay(const CanvasMesh& overlay, Vec2 screenSize) {
    m_Passing.Clear();
    // The identity leaves the overlay's coordinates as they are; the screen size goes to the
    // shader instead.
    m_Passing.Add(overlay, Mat4(1));
    m_Passing.Upload(GL_STREAM_DRAW);
    m_OnScreen.Use(kWhite, {screenSize, 0, 0});
    Draw(m_Passing.layout, m_Passing.runs, false);
}

void CanvasPass::Draw(GLuint layout, std::span<const CanvasMesh::Run> runs, bool depthTest) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Canvases are tested against the depth buffer but leave it alone, so a see-through part
    // cannot hide what is drawn after it.
    glDepthMask(GL_FALSE);
    gl::Switch(GL_DEPTH_TEST, depthTest);
    gl::Switch(GL_POLYGON_OFFSET_FILL, depthTest);
    glBindVertexArray(layout);
    for (const CanvasMesh::Run& run : runs) {
        m_Device.Bind(run.texture, Device::Filter::Smooth);
        m_Device.DrawIndexed(run.firstIndex, run.indexCount);
    }
}

void CanvasPass::Merged::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

// A canvas is flat, so its points get z = 0, and w = 1 lets the matrix move them.
std::uint32_t CanvasPass::Merged::AddVertices(const CanvasMesh& mesh, const Mat4& matrix) {
    const auto first = std::uint32_t(vertices.size());
    for (const CanvasVertex& vertex : mesh.Vertices())
        vertices.push_back({matrix * Vec4(vertex.position, 0, 1), vertex.uv, vertex.color});
    return first;
}

void CanvasPass::Merged::AddRun(const CanvasMesh& mesh, const CanvasMesh::Run& run, std::uint32_t firstVertex) {
    Extend(runs, indices, run.texture, mesh.Indices().subspan(run.firstIndex, run.indexCount), firstVertex);
}

void CanvasPass::Merged::Add(const CanvasMesh& mesh, const Mat4& matrix) {
    const std::uint32_t firstVertex = AddVertices(mesh, matrix);
    for (const CanvasMesh::Run& run : mesh.Runs())
        AddRun(mesh, run, firstVertex);
}

void CanvasPass::Merged::Upload(GLenum usage) {
    UploadVertices(usage);
    UploadIndices(indices, usage);
}

void CanvasPass::Merged::UploadVertices(GLenum usage) {
    glBindVertexArray(layout);
    gl::Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices, usage);
    // Location 1 is left out: meshes keep their normal there, and canvases have none.
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void CanvasPass::Merged::UploadIndices(std::span<const std::uint32_t> shown, GLenum usage) {
    // The layout records which index buffer is bound, so it has to be bound first, or another
    // layout would be changed.
    glBindVertexArray(layout);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, shown, usage);
}

} // namespace tb
