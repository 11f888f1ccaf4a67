#pragma once

#include "platform/core/Math.h"

namespace tb {

/// The uniform block "View" of the shaders, field for field.
struct ViewUniforms {
    Mat4 viewProjection;
    Mat4 clipToDirection;
    Mat4 worldToShadow;
    Vec4 eye; // w: seconds, for the clouds' drift
    Vec4 towardsLight;
    Vec4 lightColor;
    Vec4 ambient;
    Vec4 indoorAmbient;
    Vec4 indoorMin;
    Vec4 indoorMax;
    Vec4 lampMap; // its corner in x and z, and 1 / its size
    Vec4 zenith;  // w: how bright the stars are
    Vec4 horizon;
    Vec4 cloud;
    Vec4 towardsSun;
    Vec4 towardsMoon;
    Vec4 towardsHaze;
    Vec4 haze;
};

/// GLSL ES 3.00. Each source holds both stages, chosen by VERTEX, and is compiled after `kCommon`.
namespace Shaders {
extern const char* const kCommon;
extern const char* const kSurface;
extern const char* const kSilhouette;
extern const char* const kSky;
extern const char* const kCanvas;
extern const char* const kOutline;
} // namespace Shaders

} // namespace tb
