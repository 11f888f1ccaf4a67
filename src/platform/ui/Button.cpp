/*
 * Shifts a pressed button two of its own units down, after the base class has settled its look.
 */
#include "platform/ui/Button.h"

namespace tb {

void Button::Adjust(Placement& placement) const {
    constexpr float kTravel = 2;
    Control::Adjust(placement);
    if (placement.look == ControlLook::Pressed)
        placement.toCanvas.origin += placement.toCanvas.y * kTravel;
}

} // namespace tb
