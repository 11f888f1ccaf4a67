#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

// Y is up, +Z forward, +X right. Angles are degrees: positive yaw turns right, positive pitch looks down.
namespace tb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat; // constructed as (w, x, y, z); the default is no rotation
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

struct Bounds {
    Vec3 min;
    Vec3 max;

    /// The flat box of a rectangle that lies at z = 0.
    static Bounds Flat(Rect rect) { return {Vec3(rect.min, 0), Vec3(rect.max, 0)}; }

    constexpr Vec3 Size() const { return max - min; }
    constexpr Vec3 Center() const { return (min + max) * 0.5f; }
    /// The axis-aligned box around this one after a transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward; // unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The fraction is clamped to 0..1, and 1 gives exactly `to`.
template <class T> T Lerp(const T& from, const T& to, float fraction) {
    return fraction >= 1 ? to : from + (to - from) * std::max(fraction, 0.0f);
}

/// Clamped to 0..1; 0 when the two ends are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest signed turn, in -180..180.
float DeltaAngle(float from, float to);
/// Halves go to the even integer.
int RoundToInt(float value);

inline float SquaredLength(Vec2 v) { return glm::dot(v, v); }
inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
/// Zero for a vector of length 0.00001 or less.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The vector with its height dropped.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// 0 when either vector is near zero.
float AngleBetween(Vec3 a, Vec3 b);

/// From (pitch, yaw, roll): rolls first, then pitches, then yaws.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler(Vec3(pitch, yaw, roll)); }
inline Quat Yaw(float degrees) { return Euler(0, degrees, 0); }
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// The short way round; the fraction is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float fraction);

} // namespace tb
