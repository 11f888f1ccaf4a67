#pragma once

#include "platform/physics/Shape.h"

#include <vector>

namespace tb {

class Collider;

/// What the physics library does for the engine: it simulates bodies, and finds which are near a place.
class IPhysicsBackend {
public:
    struct Body {
        Collider* collider = nullptr; // only handed back
        Shape shape;
        bool stopsBodies = true;
        float mass = 0; // 0 stands still
        float friction = 0.8f;
    };

    struct Motion {
        Collider* collider;
        Vec3 center;
        Quat rotation;
    };

    virtual ~IPhysicsBackend() = default;

    // Adding, moving or removing a body wakes those that touch it.
    virtual int Add(const Body& body) = 0;
    virtual void Move(int body, Vec3 center, Quat rotation) = 0;
    virtual void Remove(int body) = 0;

    virtual Vec3 Velocity(int body) const = 0;
    virtual void SetVelocity(int body, Vec3 velocity) = 0;
    virtual bool IsSleeping(int body) const = 0;
    /// Appends the bodies that moved.
    virtual void Step(float seconds, std::vector<Motion>& moved) = 0;

    // These append the colliders whose bounds qualify.
    virtual void FindIn(const Bounds& bounds, std::vector<Collider*>& found) = 0;
    virtual void FindAlong(Vec3 from, Vec3 to, std::vector<Collider*>& found) = 0;
    /// How deep two bodies are in each other; 0 when they are apart.
    virtual float Penetration(int a, int b) = 0;
};

} // namespace tb
