#include "world/boxes/BoxFlaps.h"

namespace tb {
namespace {

constexpr float kOpenAngle = 265;
constexpr float kInnerDelay = 0.3f; // of the whole opening

} // namespace

void BoxFlaps::PlayOpen() {
    m_Opening.Kill();
    // Owned by a hinge, because the box's own tweens are stopped whenever it leaves the hands.
    m_Opening = Tween::Run(*m_Flaps.front().hinge, m_Duration, [this](float progress) { Pose(progress); });
    m_Opening.SetEase(Ease::Linear).OnRealTime();
}

void BoxFlaps::Sample(bool open) {
    m_Opening.Kill();
    Pose(open ? 1 : 0);
}

void BoxFlaps::Pose(float progress) {
    for (const Flap& flap : m_Flaps) {
        const float start = flap.outer ? 0 : kInnerDelay;
        const float swing = Eased(Ease::InOutQuad, InverseLerp(start, start + 1 - kInnerDelay, progress));
        flap.hinge->SetLocalEuler({-kOpenAngle * swing, flap.yaw, 0});
        flap.hinge->SetLocalScale({flap.scale.x, flap.scale.y, Lerp(flap.scale.z, flap.openLength, swing)});
    }
}

} // namespace tb
