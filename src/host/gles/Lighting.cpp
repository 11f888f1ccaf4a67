/*
 * Collects a frame's light in one uniform block that is refilled from the scene and then uploaded
 * again for each view. Update must come first, as it resets the block; the shadow matrix may
 * follow, and SetView sends everything to the device. Small lamps reach the shaders through a
 * texture instead, sent only when the lamp map reports a change.
 */
#include "host/gles/Lighting.h"

#include "platform/core/Time.h"
#include "platform/drawing/Sky.h"

#include <glm/ext/matrix_transform.hpp>

namespace tb {
namespace {

constexpr float kHazeShare = 0.4f; // of a volumetric lamp's light that the air scatters

Vec4 ToVector(Color color, float w = 0) { return {color.r, color.g, color.b, w}; }

} // namespace

Lighting::Lighting() : m_LampTexture(gl::MakeTexture(gl::kLampMap, GL_RGBA8, LampMap::kSize, LampMap::kSize)) {}

void Lighting::Update(const RenderScene& scene) {
    // The indoor box starts out inside out, with its minimum at 1e6 and its maximum at 0. The
    // shader then finds a hugely negative depth at any ordinary position and clamps the indoor
    // share to 0.
    m_Uniforms = {.towardsLight = {kUp, 0}, .ambient = Vec4(1), .indoorMin = Vec4(1e6f)};
    if (!scene.skies.empty())
        ReadSky(*scene.skies.back());
    for (const Lamp* lamp : scene.lamps)
        ReadLamp(*lamp);

    // Needs the sky to have been read, because Indoors() comes from the uniforms.
    if (m_LampMap.Update(scene.lamps, Indoors())) {
        gl::Bind(gl::kLampMap, m_LampTexture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, LampMap::kSize, LampMap::kSize, GL_RGBA, GL_UNSIGNED_BYTE,
                        m_LampMap.Pixels().data());
    }
    // Offset and scale that take world x and z to 0..1: with a minimum of -20 and a size of 40, 10
    // becomes (10 + 20) / 40 = 0.75.
    m_Uniforms.lampMap = {m_LampMap.Area().min, 1.0f / m_LampMap.Area().Size()};
}

void Lighting::ReadSky(const Sky& sky) {
    const Daylight& colors = sky.Colors();
    m_Uniforms.ambient = ToVector(colors.ambient);
    m_Uniforms.indoorAmbient = ToVector(colors.indoors);
    m_Uniforms.indoorMin = {sky.m_Indoors.min, 0};
    m_Uniforms.indoorMax = {sky.m_Indoors.max, 0};
    m_Uniforms.zenith = ToVector(colors.zenith, colors.stars);
    m_Uniforms.horizon = ToVector(colors.horizon);
    m_Uniforms.cloud = ToVector(colors.cloud);
    m_Uniforms.towardsSun = {sky.TowardsSun(), 0};
    m_Uniforms.towardsMoon = {Sky::kTowardsMoon, 0};
}

void Lighting::ReadLamp(const Lamp& lamp) {
    const Vec4 towards(-lamp.Owner().Forward(), 0);
    const Vec4 light = ToVector(lamp.m_Color) * lamp.m_Intensity;
    if (lamp.m_Kind == Lamp::Kind::Sun) {
        m_Uniforms.towardsLight = towards;
        m_Uniforms.lightColor = light;
    } else if (lamp.m_Kind == Lamp::Kind::Volumetric) {
        m_Uniforms.towardsHaze = towards;
        m_Uniforms.haze = light * kHazeShare;
    }
}

void Lighting::SetShadowView(const Mat4& viewProjection) {
    constexpr float kBias = 0.0002f; // of the shadow map's depth
    // Takes clip space from -1..1 to the 0..1 of a texture. The bias brings the compared depth
    // slightly nearer the light, 1 becoming 0.9998, so that a surface does not shadow itself.
    m_Uniforms.worldToShadow =
        glm::scale(glm::translate(Mat4(1), {0.5f, 0.5f, 0.5f - kBias}), Vec3(0.5f)) * viewProjection;
}

void Lighting::SetView(const Mat4& viewProjection, Vec3 eye) {
    constexpr double kCloudCycle = 1000; // seconds in which the clouds drift once round their texture
    m_Uniforms.viewProjection = viewProjection;
    // Moving the origin to the eye first makes the inverse yield directions from the eye instead
    // of world positions.
    m_Uniforms.clipToDirection = glm::inverse(glm::translate(viewProjection, eye));
    // Wrapped as a double, since a float would lose fine steps as the time grows. The sky shader
    // multiplies by 0.001, so 1000 seconds shift the noise by one whole tile and the wrap does not
    // show.
    m_Uniforms.eye = {eye, float(std::fmod(Time::Now(), kCloudCycle))};
    gl::Upload(GL_UNIFORM_BUFFER, m_Buffer, std::span(&m_Uniforms, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_Buffer);
}

} // namespace tb
