/*
 * Holds the GLSL for meshes, silhouettes, sky, canvases and outlines, each text serving both
 * stages by way of VERTEX. Data arrives by three routes: the View block for a whole view,
 * attributes for each vertex or instance, and u_Color and u_Values at each use of a program.
 * Surfaces are lit at the vertices unless PER_PIXEL moves that work to the fragments, where
 * shadows and glass reflections become possible. Fog is worked out at the vertices and applied
 * last, scaled by alpha so that the result stays premultiplied. The sky and the outline each cover
 * the screen with one triangle.
 */
#include "host/gles/Shaders.h"

// All shading is done on sRGB values as they are, and all blending on premultiplied alpha.
namespace tb::Shaders {

const char* const kCommon = R"(
precision highp float;

layout(std140) uniform View {
    mat4 viewProjection, clipToDirection, worldToShadow;
    vec4 eye, towardsLight, lightColor, ambient, indoorAmbient, indoorMin, indoorMax, lampMap;
    vec4 zenith, horizon, cloud, towardsSun, towardsMoon, towardsHaze, haze;
};
uniform vec4 u_Color;
uniform vec4 u_Values;
uniform sampler2D u_Picture;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec3 a_Flags; // glow, textured, tinted
layout(location = 5) in vec4 a_Row0;
layout(location = 6) in vec4 a_Row1;
layout(location = 7) in vec4 a_Row2;
layout(location = 8) in vec4 a_Tint;

vec3 ToWorld(vec4 v) { return vec3(dot(a_Row0, v), dot(a_Row1, v), dot(a_Row2, v)); }
vec2 ScreenCorner() { return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0); }
#else
#define VARYING in
out vec4 o_Color;
#endif

vec3 Haze(vec3 direction) {
    float glow = max(dot(direction, towardsHaze.xyz), 0.0);
    glow *= glow;
    return haze.rgb * (glow * glow);
}
)";

// u_Values.x is the material's glow, and y is 1 when its texture covers the whole mesh.
const char* const kSurface = R"(
uniform sampler2D u_LampMap;
uniform highp sampler2DShadow u_ShadowMap;
uniform samplerCube u_Reflection;

VARYING vec4 v_Color;
VARYING vec4 v_Fog; // its premultiplied colour, and how much of the surface shows through it
#ifdef TEXTURED
VARYING vec3 v_Uv;
#endif
#ifdef PER_PIXEL
VARYING vec4 v_Position; // w: how far indoors
VARYING vec4 v_Normal;   // w: glow
#endif

vec3 Light(vec3 position, vec3 normal, float indoors, float sunShare) {
    vec2 spot = (position.xz + normal.xz * 0.45 - lampMap.xy) * lampMap.zw;
    vec3 lamps = textureLod(u_LampMap, spot, 0.0).rgb * clamp(2.0 - position.y * 0.28, 0.0, 1.0);
    vec3 light = mix(ambient.rgb, indoorAmbient.rgb, indoors);
    light += lamps * (1.04 - light);
    light *= 0.91 + 0.09 * max(normal.y, 0.0) + 0.05 * min(normal.y, 0.0) - 0.05 * normal.x * normal.x +
             0.02 * (normal.x - normal.z);
    return light + lightColor.rgb * (max(dot(normal, towardsLight.xyz), 0.0) * sunShare * (1.0 - indoors));
}

#ifdef VERTEX
void main() {
    vec3 position = ToWorld(vec4(a_Position, 1.0));
    vec3 normal = normalize(ToWorld(vec4(a_Normal, 0.0)));
    gl_Position = viewProjection * vec4(position, 1.0);

    vec3 depths = min(position - indoorMin.xyz, indoorMax.xyz - position);
    float indoors = clamp(min(depths.x, min(depths.y, depths.z)) * 5.0 + 0.5, 0.0, 1.0);
    float glow = max(a_Flags.x, u_Values.x);
    float range = distance(position, eye.xyz);
    vec3 sight = (position - eye.xyz) / max(range, 0.001);
    float fog = smoothstep(20.0, 130.0, range);
    v_Fog = vec4((horizon.rgb + Haze(sight)) * fog, 1.0 - fog);
    v_Color = a_Color * u_Color * mix(vec4(1.0), a_Tint, a_Flags.z);
#ifdef TEXTURED
    v_Uv = vec3(a_Uv, max(a_Flags.y, u_Values.y));
#endif

#if defined(HOLOGRAM)
    float rim = 1.0 - abs(dot(normal, sight));
    v_Color = vec4(u_Color.rgb * (0.85 + 0.15 * normal.y) + 0.3 * rim * rim, 0.42 + 0.3 * rim);
#elif defined(PER_PIXEL)
    v_Position = vec4(position, indoors);
    v_Normal = vec4(normal, glow);
#else
    v_Color.rgb *= mix(Light(position, normal, indoors, 1.0), vec3(1.0), glow);
#endif
}
#else

float SunShare() {
#ifdef SHADOWS
    vec3 spot = (worldToShadow * vec4(v_Position.xyz + v_Normal.xyz * 0.07, 1.0)).xyz;
    vec2 step = vec2(0.5, -0.5) / vec2(textureSize(u_ShadowMap, 0));
    float share = textureLod(u_ShadowMap, spot + vec3(step.xx, 0.0), 0.0) +
                  textureLod(u_ShadowMap, spot + vec3(step.xy, 0.0), 0.0) +
                  textureLod(u_ShadowMap, spot + vec3(step.yx, 0.0), 0.0) +
                  textureLod(u_ShadowMap, spot + vec3(step.yy, 0.0), 0.0);
    return mix(share * 0.25, 1.0, smoothstep(0.42, 0.5, distance(spot.xy, vec2(0.5))));
#else
    return 1.0;
#endif
}

void main() {
    vec4 color = v_Color;
#ifdef PER_PIXEL
    color.rgb *= mix(Light(v_Position.xyz, v_Normal.xyz, v_Position.w, SunShare()), vec3(1.0), v_Normal.w);
#endif
#ifdef BLENDED
    color.rgb *= color.a;
#else
    color.a = 1.0;
#endif

#ifdef TEXTURED
    vec4 texel = texture(u_Picture, v_Uv.xy);
#ifndef BLENDED
    texel += 1.0 - texel.a;
#endif
    color *= mix(vec4(1.0), texel, v_Uv.z);
#endif

#if defined(GLASS) && defined(PER_PIXEL)
    vec3 sight = normalize(v_Position.xyz - eye.xyz);
    float grazing = 1.0 - abs(dot(sight, v_Normal.xyz));
    vec3 mirrored = texture(u_Reflection, reflect(sight, v_Normal.xyz) * vec3(1.0, -1.0, 1.0)).rgb;
    mirrored = mix(mirrored, indoorAmbient.rgb, v_Position.w);
    color = mix(color, vec4(mirrored, 1.0), (0.1 + 0.5 * grazing * grazing * grazing) * (1.0 - 0.7 * v_Position.w));
#endif

    o_Color = vec4(color.rgb * v_Fog.a + v_Fog.rgb * color.a, color.a);
#ifdef ADDITIVE
    o_Color = vec4(color.rgb * v_Fog.a, 0.0);
#endif
}
#endif
)";

// Serves shadows and outlines alike, depending on whether View holds the light's matrix or the
// camera's. Textures are ignored, which agrees with kSurface, where opaque surfaces discard
// nothing. The white it writes is what kOutline reads back as coverage: a pixel outside the shape
// with one of its four samples inside gets min(1, 1) * (1 - 0) = 1, the full line, while a pixel
// inside gets 1 - 1 = 0 and stays clear. Any other value than 1 would thin the line and let it
// tint the object itself.
const char* const kSilhouette = R"(
#ifdef VERTEX
void main() { gl_Position = viewProjection * vec4(ToWorld(vec4(a_Position, 1.0)), 1.0); }
#else
void main() { o_Color = vec4(1.0); }
#endif
)";

// u_Picture is tiling noise.
const char* const kSky = R"(
VARYING vec3 v_Direction;

#ifdef VERTEX
void main() {
    gl_Position = vec4(ScreenCorner(), 1.0, 1.0);
    v_Direction = (clipToDirection * gl_Position).xyz;
}
#else
float Disc(vec3 direction, vec3 center, float radius) {
    return clamp((radius - distance(direction, center)) * 400.0, 0.0, 1.0);
}

float Stars(vec3 direction) {
    vec3 cell = floor(direction * 70.0);
    vec3 scatter = fract(cell * vec3(0.1031, 0.1137, 0.0973));
    scatter += dot(scatter, scatter.yzx + 33.33);
    float luck = fract((scatter.x + scatter.y) * scatter.z);
    return clamp(luck * 16.0 - 15.0, 0.0, 1.0) * clamp(1.5 - 8.0 * distance(direction * 70.0, cell + 0.5), 0.0, 1.0);
}

void main() {
    vec3 direction = normalize(v_Direction);
    float low = 1.0 - max(direction.y, 0.0);
    vec3 color = mix(zenith.rgb, horizon.rgb, low * low * low) + Haze(direction);

    float moon = Disc(direction, towardsMoon.xyz, 0.04) * (1.0 - Disc(direction, towardsMoon.xyz + 0.012, 0.036));
    color += vec3(1.0, 0.97, 0.85) * (max(Stars(direction), moon) * zenith.w);
    float glare = max(1.0 - distance(direction, towardsSun.xyz) * 4.0, 0.0);
    color += vec3(1.0, 0.9, 0.65) * ((Disc(direction, towardsSun.xyz, 0.045) + 0.5 * glare * glare) * (1.0 - zenith.w));

    vec2 spot = direction.xz / (1.3 - low) * 0.3 + vec2(eye.w * 0.001, 0.0);
    float thickness = textureLod(u_Picture, spot, 0.0).r;
    float cover = smoothstep(0.56, 0.6, thickness) * min((1.0 - low) * 6.0, 0.92);
    o_Color = vec4(mix(color, mix(cloud.rgb, zenith.rgb, smoothstep(0.6, 0.8, thickness) * 0.22), cover), 1.0);
}
#endif
)";

// On the screen, u_Values.xy is its size in pixels.
const char* const kCanvas = R"(
VARYING vec4 v_Color;
VARYING vec2 v_Uv;

#ifdef VERTEX
void main() {
#ifdef ON_SCREEN
    gl_Position = vec4((a_Position.xy / u_Values.xy - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
#else
    gl_Position = viewProjection * vec4(a_Position, 1.0);
#endif
    v_Color = vec4(a_Color.rgb, 1.0) * a_Color.a;
    v_Uv = a_Uv;
}
#else
void main() {
    vec4 texel = texture(u_Picture, v_Uv, -0.5); // the bias keeps small lettering crisp
    o_Color = v_Uv.x < -0.5 ? v_Color : v_Color * texel;
}
#endif
)";

// u_Picture is the silhouette, and u_Values.xy the line's width as a share of the screen; z is its depth.
const char* const kOutline = R"(
VARYING vec2 v_Uv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(ScreenCorner(), u_Values.z, 1.0);
    v_Uv = gl_Position.xy * 0.5 + 0.5;
}
#else
float Covered(float x, float y) { return textureLod(u_Picture, v_Uv + vec2(x, y) * u_Values.xy, 0.0).r; }

void main() {
    float near = Covered(0.9, 0.4) + Covered(-0.4, 0.9) + Covered(-0.9, -0.4) + Covered(0.4, -0.9);
    o_Color = vec4(u_Color.rgb, 1.0) * (min(near, 1.0) * (1.0 - Covered(0.0, 0.0)) * u_Color.a);
}
#endif
)";

} // namespace tb::Shaders
