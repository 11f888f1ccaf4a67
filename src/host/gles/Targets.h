#pragma once

#include "host/gles/Gl.h"
#include "platform/core/Math.h"

namespace tb {

/// A multisampled picture, for smooth edges.
class SmoothTarget {
public:
    explicit SmoothTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return m_Size; }
    GLuint Framebuffer() const { return m_Sampled; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, m_Sampled); }
    void CopyToScreen() const;

private:
    glm::ivec2 m_Size;
    gl::Framebuffer m_Sampled;
    gl::Framebuffer m_Resolved; // the screen's own format may differ, which a resolve does not allow
    gl::Renderbuffer m_Samples;
    gl::Renderbuffer m_Depth;
    gl::Renderbuffer m_Pixels;
};

/// Depths as the sun sees them, round the camera.
class ShadowTarget {
public:
    ShadowTarget();

    static Mat4 ViewProjection(Vec3 center, Vec3 towardsLight);
    void Bind() const;

private:
    gl::Framebuffer m_Target;
    gl::Texture m_Depth;
};

/// The cube that glass mirrors. It is stored upside down, so that a plain camera can draw its faces.
class ReflectionTarget {
public:
    static constexpr int kFaces = 6;
    static constexpr int kSize = 128;

    ReflectionTarget();

    static Quat FaceRotation(int face);
    void Bind(int face) const;

private:
    gl::Framebuffer m_Target;
    gl::Texture m_Cube;
    gl::Renderbuffer m_Depth;
};

} // namespace tb
