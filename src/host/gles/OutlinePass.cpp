#include "host/gles/OutlinePass.h"

#include "host/gles/Shaders.h"
#include "platform/drawing/Outline.h"

namespace tb {
namespace {

constexpr float kLineWidth = 0.0045f; // of the screen's height

/// The part of the screen that the box covers, in 0..1 from the bottom left.
Rect Footprint(const Bounds& bounds, const Mat4& viewProjection) {
    Rect covered{{1, 1}, {0, 0}};
    for (int i = 0; i < 8; ++i) {
        const Vec4 clip = viewProjection * Vec4(bounds.min + bounds.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2), 1);
        if (clip.w < 0.01f)
            return {{0, 0}, {1, 1}};
        const Vec2 point = glm::clamp(Vec2(clip) / clip.w * 0.5f + 0.5f, 0.0f, 1.0f);
        covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
    }
    return covered;
}

} // namespace

OutlinePass::OutlinePass(Device& device, MeshPass& meshes)
    : m_Device(device), m_Meshes(meshes), m_Program(Shaders::kOutline) {}

void OutlinePass::Draw(const Outline& outline, const Mat4& viewProjection, glm::ivec2 screenSize) {
    const std::optional<Bounds> bounds = m_List.Gather(outline);
    if (!bounds)
        return;
    BindMask(screenSize);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    m_Meshes.Load(m_List);
    m_Meshes.DrawSilhouettes();

    const float width = kLineWidth * float(screenSize.y);
    const Rect covered = Footprint(*bounds, viewProjection);
    const glm::ivec2 corner = covered.min * Vec2(screenSize) - width - 1.0f;
    const glm::ivec2 size = covered.Size() * Vec2(screenSize) + 2 * width + 4.0f;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    gl::Bind(gl::kPicture, m_Mask);
    glBindSampler(gl::kPicture, 0);
    m_Program.Use(outline.m_Color, {width / Vec2(screenSize), 0, 0});
    m_Device.DrawScreen();
    glDisable(GL_SCISSOR_TEST);
}

void OutlinePass::BindMask(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target);
    if (std::exchange(m_MaskSize, size) == size)
        return;
    m_Mask = gl::MakeTexture(gl::kPicture, GL_R8, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Mask, 0);
}

} // namespace tb
