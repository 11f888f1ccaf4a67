/*
 * Paints one cloud texture at construction, then on each Draw covers the whole screen with the sky
 * shader.
 */
#include "host/gles/SkyPass.h"

#include "host/gles/Shaders.h"
#include "platform/drawing/Noise.h"
#include "platform/drawing/Painter.h"

namespace tb {
namespace {

void PaintClouds(Painter& painter) {
    painter.Shade([size = painter.Size()](Vec2 pixel) {
        const Vec2 point = pixel / size;
        // The weights add up to 1, so the sum keeps to the noise's own range.
        const float thickness = 0.56f * TilingNoise(point, 7) + 0.26f * TilingNoise(point, 15) +
                                0.12f * TilingNoise(point, 33) + 0.06f * TilingNoise(point, 67);
        return Color{thickness, thickness, thickness};
    });
}

} // namespace

SkyPass::SkyPass(Device& device)
    : m_Device(device), m_Program(Shaders::kSky),
      m_Clouds(Texture::Generate(256, 256, PaintClouds, Texture::Wrap::Repeat)) {}

void SkyPass::Draw() {
    // Depth writes are still off on return, so whoever needs them next must turn them on.
    glDepthMask(GL_FALSE);
    m_Device.Bind(m_Clouds, Device::Filter::Fast);
    m_Program.Use();
    m_Device.DrawScreen();
}

} // namespace tb
