#pragma once

#include "platform/core/Time.h"
#include "platform/scene/Component.h"

namespace tb {

/// For testing a scene: spins its object about its own forward axis.
class Temp_Rotate final : public Component {
    static constexpr float kDegreesPerSecond = 40;

    void Update() override {
        Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(kDegreesPerSecond * Time::Delta(), kForward));
    }
};

} // namespace tb
