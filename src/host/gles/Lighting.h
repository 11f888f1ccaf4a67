#pragma once

#include "host/gles/Gl.h"
#include "host/gles/Shaders.h"
#include "platform/drawing/LampMap.h"
#include "platform/drawing/RenderScene.h"

namespace tb {

/// Turns the scene's sky and lamps into what the shaders read.
class Lighting {
public:
    Lighting();

    /// Without a sky everything is evenly lit.
    void Update(const RenderScene& scene);
    void SetShadowView(const Mat4& viewProjection);
    /// For all draws from here on.
    void SetView(const Mat4& viewProjection, Vec3 eye);

    Bounds Indoors() const { return {m_Uniforms.indoorMin, m_Uniforms.indoorMax}; }
    Vec3 TowardsLight() const { return m_Uniforms.towardsLight; }

private:
    void ReadSky(const Sky& sky);
    void ReadLamp(const Lamp& lamp);

    ViewUniforms m_Uniforms;
    LampMap m_LampMap;
    gl::Texture m_LampTexture;
    gl::Buffer m_Buffer;
};

} // namespace tb
