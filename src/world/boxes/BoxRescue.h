#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// Brings a box that has fallen through the floor, or come to rest outside the world, back to the delivery point.
class BoxRescue final : public Component {
private:
    void OnEnable() override { StartRoutine(Watch()); }
    void OnDisable() override { StopRoutines(); }

    Routine Watch();
    void RescueIfLost();
};

} // namespace tb
