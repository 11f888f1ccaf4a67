/*
 * Works out the sky's colours and the sun's direction from the time of day. `SetTimeOfDay` wraps
 * the hour, blends the two neighbouring rows of `kDay`, places the sun on its arc and passes
 * colour and rotation to the lamp, if there is one. Time does not run by itself here: the results
 * change only when that method is called.
 */
#include "platform/drawing/Sky.h"

#include "platform/drawing/RenderScene.h"

#include <array>

namespace tb {
namespace {

constexpr float kSunrise = 5.5f; // hours
constexpr float kSunset = 19.4f;

struct Moment {
    float hour;
    Daylight colors;
};

constexpr Daylight Shades(std::uint32_t zenith, std::uint32_t horizon, std::uint32_t cloud, std::uint32_t ambient,
                          std::uint32_t indoors, std::uint32_t sun, float stars = 0) {
    return {Color::Hex(zenith),
            Color::Hex(horizon),
            Color::Hex(cloud),
            Color::Hex(ambient),
            Color::Hex(indoors),
            Color::Hex(sun),
            stars};
}

// Stands at both ends of the table, so that the colours do not jump at midnight.
constexpr Daylight kNight = Shades(0x0A1230, 0x22305A, 0x2C3860, 0x38436A, 0x525A74, 0x161C2E, 1);

// The sun is black as it crosses the horizon, where it changes places with the moon.
constexpr std::array kDay{
    Moment{0, kNight},
    Moment{4.5f, kNight},
    Moment{kSunrise, Shades(0x3A4C8C, 0xE8A07C, 0xD99A9A, 0x6E6C8C, 0x747488, 0x000000, 0.2f)},
    Moment{8, Shades(0x5AA2E8, 0xFBE6CC, 0xFFF6EA, 0xB4B8CA, 0xEEE9E2, 0x8A7250)},
    Moment{11, Shades(0x3F92E6, 0xCDE8FA, 0xFFFFFF, 0xB6C0D2, 0xECEDEC, 0x70664E)},
    Moment{16, Shades(0x4690DE, 0xD6E8F4, 0xFFFDF6, 0xB6BCCC, 0xEAE9E5, 0x786648)},
    Moment{17.6f, Shades(0x5584CC, 0xFFD49C, 0xFFE2C0, 0xA8A0B0, 0xD0C6BE, 0x9C6A34)},
    Moment{18.7f, Shades(0x4A549E, 0xFF9458, 0xFFA888, 0x8C7890, 0xA49294, 0xA84E1E)},
    Moment{kSunset, Shades(0x252C68, 0xB05A68, 0x7C5478, 0x585478, 0x626078, 0x000000, 0.3f)},
    Moment{20.2f, kNight},
    Moment{24, kNight},
};

Daylight ColorsAt(float hour) {
    // Needs rows sorted by hour. The search skips the first and last, so `next[-1]` always exists.
    // Hour 9.5 falls between 8 and 11, which makes t 0.5.
    const auto next = std::find_if(kDay.begin() + 1, kDay.end() - 1, [&](const Moment& m) { return m.hour > hour; });
    const float t = InverseLerp(next[-1].hour, next->hour, hour);
    const Daylight& a = next[-1].colors;
    const Daylight& b = next->colors;
    return {a.zenith.Mix(b.zenith, t),   a.horizon.Mix(b.horizon, t), a.cloud.Mix(b.cloud, t),
            a.ambient.Mix(b.ambient, t), a.indoors.Mix(b.indoors, t), a.sun.Mix(b.sun, t),
            Lerp(a.stars, b.stars, t)};
}

/// It rises at +x and leans to -z.
Vec3 SunDirection(float hour) {
    // 0 at sunrise and pi at sunset, so the sun is highest at 12.45; outside those hours the sine,
    // and with it the height, is negative.
    const float angle = (hour - kSunrise) / (kSunset - kSunrise) * kPi;
    return Normalized(Vec3(std::cos(angle), std::sin(angle) * 0.8f, -0.12f - 0.5f * std::abs(std::sin(angle))));
}

} // namespace

void Sky::SetTimeOfDay(float seconds) {
    m_TimeOfDay = seconds;
    const float hour = Repeat(seconds / 3600, 24);
    m_Colors = ColorsAt(hour);
    m_TowardsSun = SunDirection(hour);
    if (!m_Sun)
        return;
    const bool day = hour >= kSunrise && hour <= kSunset;
    m_Sun->m_Color = m_Colors.sun;
    m_Sun->Owner().SetRotation(LookRotation(day ? -m_TowardsSun : -kTowardsMoon));
}

void Sky::OnEnable() {
    // Colours and direction are ready before the sky can be found in the list.
    SetTimeOfDay(m_TimeOfDay);
    RenderScene::Enter(&RenderScene::skies, this);
}

void Sky::OnDisable() { RenderScene::Leave(&RenderScene::skies, this); }

} // namespace tb
