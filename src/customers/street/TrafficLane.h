#pragma once

#include "platform/scene/Template.h"

namespace tb {

/// Drives cars along its object's forward axis. A car brakes for the one ahead, for people and boxes on the road, and
/// for anyone about to use the crossing. A box that keeps a car waiting is pushed onto the pavement on its right.
class TrafficLane final : public Component {
public:
    std::vector<Template> m_Cars;
    float m_Length = 0; // metres
    float m_Speed = 8;  // metres a second
    Vec2 m_Interval;    // least and most seconds between two cars
    Ref<Object> m_Crossing;
    float m_CrossingRadius = 0; // from its middle to just beyond the kerbs

private:
    /// Distances are of the car's middle, from the start of the lane.
    struct Car {
        Ref<Object> object;
        float distance = 0;
        float speed = 0;
        float clearUpTo = 0;
        std::optional<Vec3> box; // where a box stops it
        float waited = 0;        // seconds, at a standstill before the box
    };

    void Start() override;
    void Update() override;

    Routine Spawning();
    Routine Watching();
    void Glance(Car& car) const;
    void PushAside(Vec3 box) const;
    void Drive(Car& car, float stopAt) const;

    std::vector<Car> m_Driving; // the foremost first
};

} // namespace tb
