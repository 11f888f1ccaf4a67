#pragma once

#include "platform/drawing/Lamp.h"

namespace tb {

/// The colours of one moment of the day.
struct Daylight {
    Color zenith;
    Color horizon;
    Color cloud;
    Color ambient; // out of doors
    Color indoors; // with no lamp lit
    Color sun;
    float stars = 0;
};

/// The sky, the haze and the light of the time of day. It turns and colours its sun, which is the moon at night.
class Sky final : public Component {
public:
    static constexpr Vec3 kTowardsMoon{0.48f, 0.6f, -0.64f};

    Ref<Lamp> m_Sun;
    /// What is under a roof: the sun and the lamps outside do not reach it.
    Bounds m_Indoors;

    /// Seconds since midnight.
    float TimeOfDay() const { return m_TimeOfDay; }
    void SetTimeOfDay(float seconds);

    const Daylight& Colors() const { return m_Colors; }
    Vec3 TowardsSun() const { return m_TowardsSun; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_TimeOfDay = 10 * 3600;
    Daylight m_Colors;
    Vec3 m_TowardsSun = kUp;
};

} // namespace tb
