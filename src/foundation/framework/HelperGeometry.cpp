/*
 * Works out points, directions and turns in the plane, and rotates objects about z. The easing
 * LookAt functions reduce their target to an angle with AngleOf and leave the turn to EaseTo,
 * which goes part of the way on each call, so they have to be called every frame.
 * DOLocalRotateQuaternion runs its own loop over the frames instead.
 */
#include "foundation/framework/HelperGeometry.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"

#include <numeric>

namespace tb::Helper {
namespace {

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

void EaseTo(Object& object, float angle, float speed) {
    // The step is a share of what remains, so the turn slows as it nears its end: at speed 5, a
    // frame of 0.02 seconds covers a tenth of the angle left.
    object.SetRotation(Slerp(object.Rotation(), AngleAxis(angle, kForward), Time::Delta() * speed));
}

bool IsRightAngled(float angle) { return angle == 0 || angle == 90 || angle == 180 || angle == 360; }

// A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
// keeps a rounding error from making acos return NaN.
float DegreesBetween(Quat a, Quat b) { return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f))); }

bool HasAspect(glm::ivec2 ratio) {
    const glm::ivec2 size = Application::Current().screenSize;
    // The match is exact: 1080 by 1920 has the divisor 120, and 9 and 16 times 120 give it back.
    // The floor of 1 keeps an empty screen from matching every ratio.
    return size == ratio * std::max(gcd(size.x, size.y), 1);
}

} // namespace

Vec3 GetPointDistanceFromObject_new(float distance, Vec3 direction, Vec3 fromPoint) {
    return fromPoint + Normalized(direction) * distance;
}

Vec3 GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint) {
    // With a direction of length 3 and a distance of 5, the point lies 3 + 4 = 7 away; a direction
    // of length 1 gives the plain distance.
    return fromPoint + direction + Normalized(direction) * (distance - 1);
}

Vec2 GetDirectionFromAngle(Vec3 vectorP, float angle) {
    const float cosine = std::cos(glm::radians(angle)), sine = std::sin(glm::radians(angle));
    return {vectorP.x * cosine - vectorP.y * sine, vectorP.x * sine + vectorP.y * cosine};
}

Vec3 GetDirectionFromAngle(Vec3 vectorP, float angle, Vec3 positionStart) {
    // The vector after a quarter turn clockwise: (1, 0) becomes (0, -1).
    const Vec3 across(vectorP.y, -vectorP.x, 0);
    if (angle == 0 || angle == 180)
        return angle == 0 ? vectorP : -vectorP;
    if (angle == 90 || angle == 360)
        return Normalized(angle == 90 ? across : -across);
    const float tangent = std::tan(glm::radians(std::abs(angle > 360 ? angle - 360 : angle)));
    // Goes one vectorP ahead, then sideways by the tangent: (1, 0) at 45 degrees reaches (1, -1),
    // which is then normalised. The angle is exact only for a vectorP of length 1.
    const Vec3 ahead = GetPointDistanceFromObject(1, vectorP, positionStart);
    return Normalized(GetPointDistanceFromObject(tangent, across, ahead) - positionStart);
}

Vec3 GetDirectionFromAngle_2(Vec3 vectorP, float angle, Vec3 positionStart) {
    angle = std::abs(angle);
    // The tangent repeats every 180 degrees, so in the two rear quarters the vector is reversed
    // first: (1, 0) at 135 starts from (-1, 0) and ends along (-1, -1).
    const bool behind = !IsRightAngled(angle) && angle > 90 && angle < 270;
    return GetDirectionFromAngle(behind ? -vectorP : vectorP, angle, positionStart);
}

// Wrapping handles the step past north: from 350 to 10 the difference of -340 becomes 20, a right
// turn. Exactly half a turn counts as right.
bool GetRotateDirection(Quat from, Quat to) { return Repeat(ToEuler(to).y - ToEuler(from).y, 360) <= 180; }

std::vector<Vec2> GenerateSinWavePoints(Vec2 pointA, Vec2 pointB, int numberOfPoints, float amplitude) {
    std::vector<Vec2> points;
    for (int i = 0; i <= numberOfPoints; ++i) {
        // Both ends are included, so 4 steps give 5 points, offset in y by 0, 1, 0, -1 and 0 times
        // the amplitude. The floor of 1 avoids dividing by zero; 0 steps give pointA alone.
        const float along = float(i) / float(std::max(numberOfPoints, 1));
        points.push_back(Lerp(pointA, pointB, along) + Vec2(0, std::sin(2 * kPi * along) * amplitude));
    }
    return points;
}

void LookAtToDirection(Vec3 diretion, Object& objLookAt, float speedLockAt) {
    EaseTo(objLookAt, AngleOf(diretion), speedLockAt);
}

void LookAtToDirectionAngleDetal(Vec3 diretion, Object& objLookAt, float AngleDetal, float speedLockAt) {
    // The extra 90 degrees make the object's downward axis, not its right one, face the direction
    // when AngleDetal is 0.
    EaseTo(objLookAt, AngleOf(diretion) + 90 + AngleDetal, speedLockAt);
}

void LookAtToPosition(Vec3 position, Object& objLookAt, float speedRotate) {
    LookAtToDirection(position - objLookAt.Position(), objLookAt, speedRotate);
}

void LookAtToPosition(Vec3 position, Object& objLookAt, Vec3, float speedRotate) {
    LookAtToPosition(position, objLookAt, speedRotate);
}

void LookAtToPositionAngleDetal(Vec3 position, Object& objLookAt, float AngleDetal, float speedRotate) {
    LookAtToDirectionAngleDetal(position - objLookAt.Position(), objLookAt, AngleDetal, speedRotate);
}

void LookAt2D(Vec3 theTarget, float theSpeed, Object& objLookAt, FacingDirection facing) {
    EaseTo(objLookAt, AngleOf(theTarget - objLookAt.Position()) - float(facing), theSpeed);
}

void LookAtToDirection3D(Vec3 diretion, Object& objLookAt, float) {
    objLookAt.SetRotation(AngleAxis(AngleOf({diretion.x, diretion.z}), kForward));
}

void LookAt2D(Vec3 theTarget, Object& objLookAt) {
    // The angle is measured in the object's own frame, so it is added to the present rotation;
    // taking off 180 turns the negative x axis to the target.
    objLookAt.SetRotation(objLookAt.Rotation() * AngleAxis(AngleOf(objLookAt.ToLocal(theTarget)) - 180, kForward));
}

void LookAt2D(Vec3 theTarget, Object& objLookAt, float) {
    const Vec2 direction = Normalized(Vec2(theTarget - objLookAt.Position()));
    const Vec3 up = objLookAt.Up();
    objLookAt.SetRotation(Euler(0, 0, direction.x * up.y - direction.y * up.x));
}

Routine DOLocalRotateQuaternion(Quat endValue, float speedRotate, Ref<Object> objLookAt,
                                std::function<void()> actionComplete) {
    constexpr float kNearEnough = 8;
    co_await RealSeconds(Time::Delta());
    // The object is tested again after every wait, as it may be gone by then; the routine then
    // ends without calling actionComplete.
    while (objLookAt && DegreesBetween(objLookAt->LocalRotation(), endValue) > kNearEnough) {
        objLookAt->SetLocalRotation(Slerp(objLookAt->LocalRotation(), endValue, Time::Delta() * speedRotate));
        co_await RealSeconds(Time::Delta());
    }
    if (objLookAt && actionComplete)
        actionComplete();
}

int gcd(int a, int b) { return std::gcd(a, b); }
bool IsFourThreeAspect() { return HasAspect({3, 4}); }
bool IsSixteenNineAspect() { return HasAspect({9, 16}); }

} // namespace tb::Helper
