/*
 * Renders a frame as a chain of passes on one OpenGL context: lighting is read first, then the
 * shadow map and one face of the reflection are refreshed if the quality uses them, then come the
 * world, the outlines and the canvases. The passes share one device, and each view gathers its
 * meshes anew into the same list, so a view's stages must be drawn before the next view is
 * gathered. World and outlines go to a smoothed target when there is one, which is copied to the
 * screen before the on-top canvases and the overlay are drawn.
 */
#include "host/gles/GlesRenderer.h"

#include "host/gles/CanvasPass.h"
#include "host/gles/Lighting.h"
#include "host/gles/OutlinePass.h"
#include "host/gles/SkyPass.h"
#include "host/gles/Targets.h"
#include "platform/drawing/Camera.h"
#include "platform/drawing/ReflectionProbe.h"

namespace tb {
namespace {

using Stage = DrawList::Stage;

constexpr float kSmallestPixels = 1.5f; // half the diagonal of the smallest thing worth drawing

// glClear obeys the depth mask, which MeshPass::Draw leaves off after every stage but the opaque
// one. Without turning it on here, the depths of an earlier view would stay.
void Clear(GLbitfield buffers) {
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

class GlesRenderer final : public Renderer {
public:
    GlesRenderer() {
        glFrontFace(GL_CW); // space is left-handed
        glDepthFunc(GL_LEQUAL);
        // Colours arrive premultiplied, so the source counts in full. An alpha of 0, as additive
        // surfaces give, adds light and keeps all of what is behind.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glPolygonOffset(-1, -2);
        glDisable(GL_DITHER);
    }

    FrameFigures Draw(RenderScene& scene, const Camera& camera, const CanvasMesh& overlay) override;
    void Finish() override { glFinish(); }
    Screenshot ReadBack() override;

private:
    void DrawShadows(const RenderScene& scene, const Camera& camera);
    void DrawReflection(const RenderScene& scene);
    void BindPicture(Quality quality);
    void DrawSolids(const RenderScene& scene, const Camera& camera, Quality quality, std::optional<Bounds> hidden = {});
    void DrawWorld(RenderScene& scene, const Camera& camera, Quality quality);

    Device m_Device;
    Lighting m_Lighting;
    MeshPass m_Meshes{m_Device};
    SkyPass m_Sky{m_Device};
    CanvasPass m_Canvases{m_Device};
    OutlinePass m_Outlines{m_Device, m_Meshes};
    DrawList m_List;
    glm::ivec2 m_Size;

    std::optional<SmoothTarget> m_Smooth;
    std::optional<ShadowTarget> m_Shadows;
    ReflectionTarget m_Reflection;
    Ref<ReflectionProbe> m_Probe;
    int m_ProbeRenderCount = 0;
    int m_NextFace = ReflectionTarget::kFaces;
};

FrameFigures GlesRenderer::Draw(RenderScene& scene, const Camera& camera, const CanvasMesh& overlay) {
    const Quality quality = CurrentQuality();
    m_Size = glm::max(glm::ivec2(camera.screenSize), 1);
    m_Device.BeginFrame();
    m_Lighting.Update(scene);
    // Only surface shaders built for High read the shadow map, and those built for Low never read
    // the reflection, so neither is refreshed in vain.
    if (quality == Quality::High)
        DrawShadows(scene, camera);
    if (quality != Quality::Low)
        DrawReflection(scene);

    BindPicture(quality);
    DrawWorld(scene, camera, quality);
    for (const Outline* outline : scene.outlines)
        m_Outlines.Draw(*outline, camera, m_Smooth ? m_Smooth->Framebuffer() : 0);
    if (m_Smooth)
        m_Smooth->CopyToScreen();
    m_Canvases.DrawFloating(scene, CanvasRenderer::Kind::OnTop, camera.ViewProjection(), camera.position);
    m_Canvases.DrawOverlay(overlay, m_Size);
    return m_Device.Figures();
}

void GlesRenderer::DrawShadows(const RenderScene& scene, const Camera& camera) {
    if (!m_Shadows)
        m_Shadows.emplace();
    const Mat4 fromLight = ShadowTarget::ViewProjection(camera.position, m_Lighting.TowardsLight());
    m_Shadows->Bind();
    Clear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Has to come before SetView, which uploads the uniforms. The matrix then stays in them for
    // the frame's later views, until the next Update resets them.
    m_Lighting.SetShadowView(fromLight);
    m_Lighting.SetView(fromLight, camera.position);
    m_List.Gather(scene, {fromLight, camera.position, 0.01f, m_Lighting.Indoors()});
    m_Meshes.Load(m_List);
    m_Meshes.DrawSilhouettes();
}

// One face a frame, so that a new picture causes no hitch.
void GlesRenderer::DrawReflection(const RenderScene& scene) {
    if (scene.probes.empty())
        return;
    const Ref<ReflectionProbe> probe = scene.probes.back();
    // At kFaces no round is under way, which is also the state at the start. The count is noted
    // when a round begins, so a count that changes meanwhile sets off another round afterwards.
    if (m_NextFace == ReflectionTarget::kFaces) {
        if (probe == m_Probe && probe->RenderCount() == m_ProbeRenderCount)
            return;
        m_Probe = probe;
        m_ProbeRenderCount = probe->RenderCount();
        m_NextFace = 0;
    }
    const int face = m_NextFace++;
    m_Reflection.Bind(face);
    // Low quality also keeps glass from sampling the reflection while it is being drawn into.
    // Ninety degrees on a square picture make neighbouring faces meet edge to edge.
    DrawSolids(scene,
               {probe->Owner().Position(), ReflectionTarget::FaceRotation(face), 90, Vec2(ReflectionTarget::kSize)},
               Quality::Low, m_Lighting.Indoors());
}

void GlesRenderer::BindPicture(Quality quality) {
    glViewport(0, 0, m_Size.x, m_Size.y);
    // Hardware smooths from Medium upwards, software only at High. Dropping the target matters
    // too, since Draw tests m_Smooth to choose where outlines go and whether to copy.
    if (quality < (m_Device.IsSoftware() ? Quality::High : Quality::Medium)) {
        m_Smooth.reset();
        return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (!m_Smooth || m_Smooth->Size() != m_Size)
        m_Smooth.emplace(m_Size);
    m_Smooth->Bind();
}

void GlesRenderer::DrawSolids(const RenderScene& scene, const Camera& camera, Quality quality,
                              std::optional<Bounds> hidden) {
    const Mat4 viewProjection = camera.ViewProjection();
    const float pixelAngle = glm::radians(camera.fieldOfView) / camera.screenSize.y;
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m_Lighting.SetView(viewProjection, camera.position);
    m_List.Gather(scene, {viewProjection, camera.position, kSmallestPixels * pixelAngle, hidden, true});
    m_Meshes.Load(m_List);
    m_Meshes.Draw(Stage::Opaque, quality);
    if (!scene.skies.empty())
        m_Sky.Draw();
}

// The later mesh stages reuse the list and the view that DrawSolids loaded. Decals and blended
// meshes test against the depths of the solids but write none; the last stage ignores depth.
void GlesRenderer::DrawWorld(RenderScene& scene, const Camera& camera, Quality quality) {
    const Mat4 view = camera.ViewProjection();
    DrawSolids(scene, camera, quality);
    m_Meshes.Draw(Stage::Decals, quality);
    m_Canvases.DrawMounted(scene, view);
    m_Meshes.Draw(Stage::Blended, quality);
    m_Canvases.DrawFloating(scene, CanvasRenderer::Kind::Floating, view, camera.position);
    m_Meshes.Draw(Stage::ThroughWalls, quality);
}

Screenshot GlesRenderer::ReadBack() {
    Screenshot shot{m_Size.x, m_Size.y, std::vector<Rgba>(std::size_t(m_Size.x) * std::size_t(m_Size.y))};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    const auto row = [&](int y) { return shot.pixels.begin() + std::ptrdiff_t(y) * shot.width; };
    // OpenGL's first row is the bottom one, so the rows are swapped end for end: of 5 rows, 0 and
    // 1 trade places with 4 and 3, and row 2 stays.
    for (int y = 0; y < shot.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(shot.height - 1 - y));
    for (Rgba& pixel : shot.pixels)
        pixel.a = 255;
    return shot;
}

} // namespace

std::unique_ptr<Renderer> MakeGlesRenderer() { return std::make_unique<GlesRenderer>(); }

} // namespace tb
