/*
 * Marks an object by drawing its shape into a mask and then tinting the pixels just outside that
 * shape. It relies on the view uniforms that the world was drawn with, and borrows the mesh pass,
 * whose loaded list it replaces. Both steps are confined to the part of the screen that the
 * object's box covers, and the line is tested against the picture's depths.
 */
#include "host/gles/OutlinePass.h"

#include "host/gles/Shaders.h"
#include "platform/drawing/Outline.h"

namespace tb {
namespace {

constexpr float kLineWidth = 0.006f; // of the screen's height
constexpr float kReach = 6;          // metres; outlines mark what can be handled, and each costs two calls
constexpr float kLead = 0.25f;       // metres that the line stands before its targets, clear of what they lie on

/// The part of the screen that the box covers, in 0..1 from the bottom left.
Rect Footprint(const Bounds& bounds, const Mat4& viewProjection) {
    // Starts inside out, so that the first corner sets both ends.
    Rect covered{{1, 1}, {0, 0}};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 gives (1, 0, 1), which is the maximum in x and z and
        // the minimum in y.
        const Vec4 clip = viewProjection * Vec4(bounds.min + bounds.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2), 1);
        // A corner beside or behind the eye has no usable projection, so the whole screen is
        // taken.
        if (clip.w < 0.01f)
            return {{0, 0}, {1, 1}};
        const Vec2 point = glm::clamp(Vec2(clip) / clip.w * 0.5f + 0.5f, 0.0f, 1.0f);
        covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
    }
    return covered;
}

/// In -1..1. Whoever walks between the camera and the box hides the line too.
float DepthBefore(const Bounds& bounds, const Camera& camera) {
    const Vec3 forward = camera.Forward();
    // Distance along the view to the box's nearest corner. A cube of 1 m, faced squarely with its
    // centre 3 m ahead, gives 3 - 0.5 = 2.5, so the line stands at 2.25. The lower bound below
    // keeps it beyond the near plane.
    const float nearest =
        glm::dot(bounds.Center() - camera.position, forward) - glm::dot(bounds.Size() * 0.5f, glm::abs(forward));
    const Vec4 clip =
        camera.ViewProjection() * Vec4(camera.CenterRay().At(std::max(nearest - kLead, 2 * Camera::kNear)), 1);
    return clip.z / clip.w;
}

void Scissor(Rect covered, Vec2 screenSize, float margin) {
    const glm::ivec2 corner = covered.min * screenSize - margin;
    const glm::ivec2 size = glm::max(covered.Size() * screenSize, 0.0f) + 2 * margin;
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

OutlinePass::OutlinePass(Device& device, MeshPass& meshes)
    : m_Device(device), m_Meshes(meshes), m_Program(Shaders::kOutline) {}

void OutlinePass::Draw(const Outline& outline, const Camera& camera, GLuint picture) {
    const Mat4 viewProjection = camera.ViewProjection();
    const std::optional<Bounds> bounds = m_List.Gather(outline);
    if (!bounds || !Frustum(viewProjection).Sees(bounds->Center(), bounds->Size() * 0.5f))
        return;
    // Measured to the nearest point of the box, so it is 0 when the camera is inside.
    if (glm::distance(camera.position, glm::clamp(camera.position, bounds->min, bounds->max)) > kReach)
        return;

    const float width = kLineWidth * camera.screenSize.y;
    const Rect covered = Footprint(*bounds, viewProjection);
    glEnable(GL_SCISSOR_TEST);
    // The line step draws up to width + 2 pixels outside the box and samples less than one width
    // further, so this wider margin ensures that it reads only freshly cleared mask. On 1080 rows
    // the width is 6.48, and the margins are 16.96 and 8.48.
    Scissor(covered, camera.screenSize, 2 * width + 4);
    BindMask(glm::max(glm::ivec2(camera.screenSize), 1));
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    m_Meshes.Load(m_List);
    m_Meshes.DrawSilhouettes();

    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    Scissor(covered, camera.screenSize, width + 2);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    gl::Bind(gl::kPicture, m_Mask);
    // A bound sampler would override the filtering and clamping that the mask's texture was made
    // with.
    glBindSampler(gl::kPicture, 0);
    m_Program.Use(outline.m_Color, {width / camera.screenSize, DepthBefore(*bounds, camera), 0});
    m_Device.DrawScreen();
    glDisable(GL_SCISSOR_TEST);
}

void OutlinePass::BindMask(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target);
    // The mask is remade only when the size differs from the last call's; the new texture must
    // then be attached again.
    if (std::exchange(m_MaskSize, size) == size)
        return;
    m_Mask = gl::MakeTexture(gl::kPicture, GL_R8, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Mask, 0);
}

} // namespace tb
