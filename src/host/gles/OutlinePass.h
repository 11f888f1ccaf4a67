#pragma once

#include "host/gles/MeshPass.h"

namespace tb {

/// Draws each outline's targets into a mask, then a line round the mask onto the screen.
class OutlinePass {
public:
    OutlinePass(Device& device, MeshPass& meshes);

    void Draw(const Outline& outline, const Mat4& viewProjection, glm::ivec2 screenSize);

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
