#pragma once

#include "platform/scene/Template.h"

namespace tb {

/// Drives cars along its object's forward axis. A car brakes for the one ahead, for people and boxes on the road, and
/// for anyone about to use the crossing.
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
    };

    void Start() override;
    void Update() override;

    Routine Spawning();
    Routine Watching();
    float ClearUpTo(const Car& car) const;
    void Drive(Car& car, float stopAt) const;

    std::vector<Car> m_Driving; // the foremost first
};

} // namespace tb
