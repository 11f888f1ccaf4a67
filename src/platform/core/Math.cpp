/*
 * Vector, angle and rotation helpers built on glm. Near-zero vectors normalise to exactly zero,
 * and the rotation builders test for that or let it come out as no rotation, so they do not divide
 * by a zero length. Public functions take and give degrees; radians stay inside.
 */
#include "platform/core/Math.h"

#include <glm/trigonometric.hpp>

namespace tb {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector> Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vector(0);
}

// Expects a unit vector. When it is nearly vertical, a cross product with up would be close to
// zero, so right is used instead.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(glm::cross(std::abs(v.y) < 0.9f ? kUp : kRight, v)); }

// Rounding noise just below zero must read as 0, not as 359.99997.
float WrappedDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

} // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

// Lands on the target once it is within a step, so it cannot overshoot: 0 towards 10 by 3 gives 3,
// 6, 9, 10.
float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative step, which would otherwise divide by zero at the
    // target.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
    // Floor, unlike truncation, carries negatives upwards: -90 over 360 gives -90 + 360 = 270.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to the length itself, and NaN fails both tests;
    // either reads as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20. A half turn comes out as 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value) {
    constexpr float kLargest = 2147483520.0f; // the last float that fits an int
    // Converting a float outside the range of int is undefined, hence the clamp. NaN would pass
    // through it, so it is tested first.
    return std::isnan(value) ? 0 : int(std::nearbyint(std::clamp(value, -kLargest, kLargest)));
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    // Rounding can carry the cosine of parallel vectors just past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first. ToEuler undoes exactly this order, so the two must change
    // together.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = glm::length(Flat(forward));
    // The level length is not negative, so pitch stays within a quarter turn of the horizon: 30
    // degrees up reads as 330.
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    if (level < 1e-4f) // straight up or down, where yaw and roll are the same turn
        return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    // The heights of right and up are the roll's sine and cosine, both scaled by the pitch's
    // cosine, which cancels in atan2.
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Here up is parallel to forward and cannot fix the roll, so the shortest turn is taken.
    if (right == Vec3(0))
        return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions both the cosine term and the cross product below vanish, and any
    // perpendicular axis serves for the half turn.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(from));
    // Normalising (1 + cosine, cross) halves the angle without trigonometry: for 90 degrees, w = 1
    // and an axis of length 1 become 0.707 each, the cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return fraction >= 1 ? to : glm::normalize(glm::slerp(from, to, std::max(fraction, 0.0f)));
}

} // namespace tb
