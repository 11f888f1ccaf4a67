/*
 * Builds the tweens of an object's position, rotation and scale. Each one pairs a getter and a
 * setter with a shape, a function from the starting value and the eased fraction to the value to
 * set. `Drive` joins them into the step function that it hands to `Tween::Run`. Shapes work from
 * the starting value rather than adding to the last step, so errors do not build up over the
 * frames.
 */
#include "platform/curves/Curve.h"
#include "platform/motion/TweenRunner.h"
#include "platform/scene/World.h"

#include <optional>

namespace tb {
namespace {

// Unlike `Lerp` these go past the ends, as an overshooting ease asks.
template <class T> T Blend(const T& from, const T& to, float t) { return t == 1 ? to : from + (to - from) * t; }
// At exactly 1 the target itself is returned, free of rounding. Elsewhere the result is normalized
// to stay a valid rotation.
Quat Blend(const Quat& from, const Quat& to, float t) { return t == 1 ? to : glm::normalize(glm::slerp(from, to, t)); }

/// Reads the property at the first step, then sets it to `shape(from, fraction)`.
template <class T, class Shape>
Tween Drive(Object& object, T (Object::*get)() const, void (Object::*set)(T), float duration, Shape shape) {
    // `from` starts empty and is kept between calls, hence `mutable`. The start is thus where the
    // object is at the first step, not where it was when the tween was made.
    return Tween::Run(object, duration, [&object, get, set, shape, from = std::optional<T>()](float t) mutable {
        if (!from)
            from = (object.*get)();
        (object.*set)(shape(*from, t));
    });
}

template <class T> auto Towards(T to) {
    return [to](const T& from, float t) { return Blend(from, to, t); };
}

auto JumpTowards(Vec3 to, float height, int jumps) {
    return [=](Vec3 from, float t) {
        // `hop` runs from 0 to 1 within each jump, and 4 * hop * (1 - hop) is a parabola that
        // peaks at 1 halfway. With two jumps, t = 0.25 gives hop = 0.5 and the full height; at t =
        // 1 hop is back at 0, so the object lands on the target.
        const float hop = Repeat(t * float(jumps), 1);
        return Blend(from, to, t) + kUp * (4 * height * hop * (1 - hop));
    };
}

Tween TweenAxis(Object& object, int axis, float to, float duration) {
    return Drive(object, &Object::LocalPosition, &Object::SetLocalPosition, duration,
                 [&object, axis, to](Vec3 from, float t) {
                     // Read afresh at every step, so that tweens of the other axes, or other code
                     // moving them, are not overwritten. Only this axis comes from the starting
                     // value.
                     Vec3 position = object.LocalPosition();
                     position[axis] = Blend(from[axis], to, t);
                     return position;
                 });
}

// A Catmull-Rom curve that gives each stretch the same time.
Vec3 AlongPath(Vec3 start, const std::vector<Vec3>& points, float t) {
    const int last = int(points.size());
    // Index 0 is the start and index i is `points[i - 1]`. Indices beyond either end repeat the
    // end point, which gives the first and last stretches their outer neighbours. With no points,
    // every index is the start.
    const auto point = [&](int i) { return i <= 0 || last == 0 ? start : points[std::min(i, last) - 1]; };
    if (t >= 1)
        return point(last);
    // With four points, t = 0.625 gives 2.5: stretch 2, halfway from `points[1]` to `points[2]`. A
    // negative t stays in stretch 0 with a negative `s`.
    const int i = int(std::max(t, 0.0f) * float(last));
    const float s = t * float(last) - float(i);
    return CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), s);
}

} // namespace

Tween Object::TweenPosition(Vec3 to, float duration) {
    return Drive(*this, &Object::Position, &Object::SetPosition, duration, Towards(to));
}

Tween Object::TweenLocalPosition(Vec3 to, float duration) {
    return Drive(*this, &Object::LocalPosition, &Object::SetLocalPosition, duration, Towards(to));
}

Tween Object::TweenLocalX(float to, float duration) { return TweenAxis(*this, 0, to, duration); }
Tween Object::TweenLocalY(float to, float duration) { return TweenAxis(*this, 1, to, duration); }
Tween Object::TweenLocalZ(float to, float duration) { return TweenAxis(*this, 2, to, duration); }

Tween Object::TweenRotation(Quat to, float duration) {
    return Drive(*this, &Object::Rotation, &Object::SetRotation, duration, Towards(to));
}

Tween Object::TweenLocalRotation(Quat to, float duration) {
    return Drive(*this, &Object::LocalRotation, &Object::SetLocalRotation, duration, Towards(to));
}

Tween Object::TweenScale(Vec3 to, float duration) {
    return Drive<Vec3>(*this, &Object::LocalScale, &Object::SetLocalScale, duration, Towards(to));
}

Tween Object::TweenJump(Vec3 to, float height, int jumps, float duration) {
    return Drive(*this, &Object::Position, &Object::SetPosition, duration, JumpTowards(to, height, jumps))
        .SetEase(Ease::Linear);
}

Tween Object::TweenLocalJump(Vec3 to, float height, int jumps, float duration) {
    return Drive(*this, &Object::LocalPosition, &Object::SetLocalPosition, duration, JumpTowards(to, height, jumps))
        .SetEase(Ease::Linear);
}

Tween Object::TweenPunchScale(Vec3 punch, float duration, int swings) {
    // The sine is 0 at the start and the factor (1 - t) is 0 at the end, so the scale returns to
    // where it began. `swings` counts half waves: with 2, the offset is 0.75 of `punch` at t =
    // 0.25 and -0.25 of it at t = 0.75.
    const auto swing = [=](Vec3 from, float t) { return from + punch * (std::sin(t * kPi * float(swings)) * (1 - t)); };
    return Drive<Vec3>(*this, &Object::LocalScale, &Object::SetLocalScale, duration, swing).SetEase(Ease::Linear);
}

Tween Object::TweenPath(std::vector<Vec3> points, float duration) {
    return Drive(*this, &Object::Position, &Object::SetPosition, duration,
                 [points = std::move(points)](Vec3 from, float t) { return AlongPath(from, points, t); });
}

void Object::KillTweens() { World::Current().Tweens().KillTweensOf(*this); }

} // namespace tb
