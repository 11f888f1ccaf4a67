/*
 * Makes and binds the framebuffers that a frame is drawn into: a multisampled picture, a shadow
 * depth map and a small cube for reflections. Each constructor attaches its storage to the
 * framebuffer bound at that moment, so the order of binds and attachments matters. A target's Bind
 * has to come before drawing into it; the shadow and reflection ones set the viewport too, while
 * SmoothTarget leaves it alone.
 */
#include "host/gles/Targets.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tb {
namespace {

constexpr int kSamples = 4; // what every OpenGL ES 3.0 device offers
constexpr int kShadowSize = 2048;
constexpr float kShadowReach = 36; // metres
constexpr float kShadowDepth = 90;

struct Face {
    GLenum target;
    Vec3 euler;
};

// The index is the face number that FaceRotation and Bind share, so the two must be called with
// the same one, from 0 to 5. A pitch of 90 turns +z to -y, so the view down lands in the positive
// y face; this is how the cube comes to be upside down.
constexpr Face kCubeFaces[]{
    {GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, {0, 180, 0}}, {GL_TEXTURE_CUBE_MAP_POSITIVE_X, {0, 90, 0}},
    {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, {0, -90, 0}}, {GL_TEXTURE_CUBE_MAP_POSITIVE_Z, {0, 0, 0}},
    {GL_TEXTURE_CUBE_MAP_POSITIVE_Y, {90, 0, 0}},  {GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, {-90, 0, 0}},
};

void Copy(GLuint from, GLuint to, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

SmoothTarget::SmoothTarget(glm::ivec2 size) : m_Size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Resolved);
    m_Pixels = gl::Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size.x, size.y);
    Bind();
    m_Samples = gl::Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size.x, size.y, kSamples);
    m_Depth = gl::Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size.x, size.y, kSamples);
}

void SmoothTarget::CopyToScreen() const {
    Copy(m_Sampled, m_Resolved, m_Size);
    Copy(m_Resolved, 0, m_Size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowTarget::ShadowTarget()
    : m_Depth(gl::MakeTexture(gl::kShadowMap, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Depth, 0);
}

// It moves by whole texels, or the shadows' edges would crawl as the player walks.
Mat4 ShadowTarget::ViewProjection(Vec3 center, Vec3 towardsLight) {
    // 72 metres over 2048 texels is about 0.035 metres each. A light-space x of 1.00 is 28.4
    // texels, which rounds to 28 and becomes 0.984.
    constexpr float kTexel = 2 * kShadowReach / kShadowSize;
    const Quat toLight = glm::conjugate(LookRotation(-towardsLight));
    const Vec3 middle = glm::round(toLight * center / kTexel) * kTexel;
    return glm::orthoLH_NO(middle.x - kShadowReach, middle.x + kShadowReach, middle.y - kShadowReach,
                           middle.y + kShadowReach, middle.z - kShadowDepth, middle.z + kShadowDepth) *
           glm::mat4_cast(toLight);
}

void ShadowTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target);
    glViewport(0, 0, kShadowSize, kShadowSize);
}

ReflectionTarget::ReflectionTarget()
    : m_Cube(gl::MakeTexture(gl::kReflection, GL_RGBA8, kSize, kSize, GL_TEXTURE_CUBE_MAP)) {
    constexpr GLfloat kGrey[]{0.5f, 0.55f, 0.6f, 1};
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target);
    // The six faces share this buffer, so the depths of one face are still there when the next is
    // bound.
    m_Depth = gl::Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSize, kSize);
    for (int face = 0; face < kFaces; ++face) {
        Bind(face);
        glClearBufferfv(GL_COLOR, 0, kGrey);
    }
}

Quat ReflectionTarget::FaceRotation(int face) { return Euler(kCubeFaces[face].euler); }

void ReflectionTarget::Bind(int face) const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, kCubeFaces[face].target, m_Cube, 0);
    glViewport(0, 0, kSize, kSize);
}

} // namespace tb
