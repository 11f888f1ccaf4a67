#include "customers/street/TrafficLane.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"

namespace tb {
namespace {

constexpr float kFar = 1e6f;
constexpr float kGlanceInterval = 0.1f; // seconds
// Metres
constexpr float kGapToCar = 6;
constexpr float kGapToCrossing = 4.6f;
constexpr float kGapToObstacle = 3;
constexpr float kProbeRadius = 1.4f;
constexpr float kPatience = 2; // seconds that a driver waits before a box
// Metres a second that a box is pushed at: across the lane, far enough to clear the kerb, and up over it
constexpr float kPushAcross = 4;
constexpr float kPushUp = 2;
// Metres a second, each second
constexpr float kBraking = 6;
constexpr float kAcceleration = 3;

float BrakingDistance(float speed) { return speed * speed / (2 * kBraking); }

} // namespace

void TrafficLane::Start() {
    StartRoutine(Spawning());
    StartRoutine(Watching());
}

Routine TrafficLane::Spawning() {
    while (true) {
        if (m_Driving.empty() || m_Driving.back().distance > 2 * kGapToCar)
            m_Driving.push_back({Pool::Spawn(Random::Pick(m_Cars), Owner()), 0, m_Speed, kFar});
        co_await Seconds(Random::Range(m_Interval.x, m_Interval.y));
    }
}

Routine TrafficLane::Watching() {
    while (true) {
        for (Car& car : m_Driving)
            Glance(car);
        co_await Seconds(kGlanceInterval);
    }
}

void TrafficLane::Glance(Car& car) const {
    car.clearUpTo = kFar;
    const float line = Owner().ToLocal(m_Crossing->Position()).z - kGapToCrossing;
    const bool canStop = car.distance + BrakingDistance(car.speed) < line + 0.5f;
    if (canStop && Physics::CheckSphere(m_Crossing->Position() + kUp, m_CrossingRadius, Layer::Character))
        car.clearUpTo = line;

    // The probes lie at whole metres of the lane, so that a stopping point does not creep on with the car.
    const std::optional<Vec3> box = std::exchange(car.box, {});
    const float reach = car.distance + kGapToObstacle + BrakingDistance(m_Speed) + 2;
    for (float at = std::ceil(car.distance) + 1; at < reach; ++at) {
        const Vec3 probe = Owner().ToWorld({0, 0.5f, at});
        const bool person = Physics::CheckSphere(probe, kProbeRadius, {Layer::Player, Layer::Character});
        if (!person && !Physics::CheckSphere(probe, kProbeRadius, Layer::Box))
            continue;
        car.clearUpTo = std::min(car.clearUpTo, at - kGapToObstacle);
        if (!person)
            car.box = probe;
        break;
    }

    // People move on by themselves; a box does not.
    car.waited = car.box && box && car.speed < 0.1f ? car.waited + kGlanceInterval : 0;
    if (car.waited >= kPatience) {
        PushAside(*car.box);
        car.waited = 0;
    }
}

void TrafficLane::PushAside(Vec3 box) const {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(box, kProbeRadius, Layer::Box)) {
        const Ref<RigidBody> body = collider->Owner().GetInParents<RigidBody>();
        if (body && !body->IsKinematic()) // one in someone's hands goes where they go
            body->SetVelocity(Owner().Right() * kPushAcross + kUp * kPushUp);
    }
}

void TrafficLane::Update() {
    float behindLast = kFar;
    for (Car& car : m_Driving) {
        Drive(car, std::min(behindLast, car.clearUpTo));
        behindLast = car.distance - kGapToCar;
    }
    if (!m_Driving.empty() && m_Driving.front().distance > m_Length) {
        Pool::Despawn(m_Driving.front().object);
        m_Driving.erase(m_Driving.begin());
    }
}

void TrafficLane::Drive(Car& car, float stopAt) const {
    const float safeSpeed = std::sqrt(2 * kBraking * std::max(stopAt - car.distance, 0.0f));
    car.speed = std::min({car.speed + kAcceleration * Time::Delta(), safeSpeed, m_Speed});
    car.distance += car.speed * Time::Delta();
    car.object->SetLocalPosition({0, 0, car.distance});
}

} // namespace tb
