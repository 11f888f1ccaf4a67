#pragma once

#include "platform/scene/Component.h"

// Angles are degrees. "2D" means the x and y parts, and turning about z.
namespace tb {

struct SelfDefine : Component {};
struct SelfDefineNoneMono {};

namespace BezierCurves {

inline Vec3 GetPoint_LinearIntrepolation(Vec3 p0, Vec3 p1, float t) { return p0 + (p1 - p0) * t; }
inline float GetAmount_LinearIntrepolation(float p0, float p1, float t) { return (p1 - p0) * t + p0; }
inline Vec3 GetPoint_QuadraticBezier(Vec3 p0, Vec3 p2, Vec3 pMiddle, float t) {
    return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * pMiddle + t * t * p2;
}

} // namespace BezierCurves

namespace Helper {

enum class FacingDirection { UP = 270, DOWN = 90, LEFT = 180, RIGHT = 0 };

Vec3 GetPointDistanceFromObject_new(float distance, Vec3 direction, Vec3 fromPoint);
/// The first unit of the distance is the whole of `direction`, however long.
Vec3 GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint);
/// Turned anticlockwise.
Vec2 GetDirectionFromAngle(Vec3 vectorP, float angle);
/// Turned clockwise, by way of the angle's tangent: true only within the first quarter.
Vec3 GetDirectionFromAngle(Vec3 vectorP, float angle, Vec3 positionStart);
/// The same for any quarter.
Vec3 GetDirectionFromAngle_2(Vec3 vectorP, float angle, Vec3 positionStart);
/// Whether turning right is the shorter way from one heading to the other.
bool GetRotateDirection(Quat from, Quat to);
/// One period, in `numberOfPoints` steps.
std::vector<Vec2> GenerateSinWavePoints(Vec2 pointA, Vec2 pointB, int numberOfPoints, float amplitude);

// Each call is one frame's share of a turn about z.
void LookAtToDirection(Vec3 diretion, Object& objLookAt, float speedLockAt);
void LookAtToDirectionAngleDetal(Vec3 diretion, Object& objLookAt, float AngleDetal, float speedLockAt);
void LookAtToPosition(Vec3 position, Object& objLookAt, float speedRotate);
void LookAtToPosition(Vec3 position, Object& objLookAt, Vec3 forwardobjLookAt, float speedRotate);
void LookAtToPositionAngleDetal(Vec3 position, Object& objLookAt, float AngleDetal, float speedRotate);
void LookAt2D(Vec3 theTarget, float theSpeed, Object& objLookAt, FacingDirection facing);
// These turn at once.
void LookAtToDirection3D(Vec3 diretion, Object& objLookAt, float speedLockAt);
void LookAt2D(Vec3 theTarget, Object& objLookAt);
void LookAt2D(Vec3 theTarget, Object& objLookAt, float speed);

/// Ends within 8 degrees of the rotation, without snapping to it.
Routine DOLocalRotateQuaternion(Quat endValue, float speedRotate, Ref<Object> objLookAt,
                                std::function<void()> actionComplete);

int gcd(int a, int b);
// Both mean a screen that is held upright.
bool IsFourThreeAspect();
bool IsSixteenNineAspect();

} // namespace Helper
} // namespace tb
