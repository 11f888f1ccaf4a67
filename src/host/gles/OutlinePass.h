#pragma once

#include "host/gles/MeshPass.h"
#include "platform/drawing/Camera.h"

namespace tb {

/// Draws each outline's targets into a mask, then a line round the mask onto the picture.
class OutlinePass {
public:
    OutlinePass(Device& device, MeshPass& meshes);

    /// `picture` is the framebuffer that holds the world and its depths.
    void Draw(const Outline& outline, const Camera& camera, GLuint picture);

private:
    void BindMask(glm::ivec2 size);

    Device& m_Device;
    MeshPass& m_Meshes;
    Program m_Program;
    DrawList m_List;
    gl::Framebuffer m_Target;
    gl::Texture m_Mask;
    glm::ivec2 m_MaskSize;
};

} // namespace tb
