#pragma once

#include "platform/core/Math.h"
#include "platform/scene/System.h"

namespace tb {

/// Presses the `ColliderButton` under a click or tap that the UI did not take. Add it after the input system.
class ColliderButtonSystem final : public System {
public:
    ColliderButtonSystem();

    /// The one that a press on this pixel would reach.
    static Ref<class ColliderButton> ButtonAt(Vec2 pixel);
};

} // namespace tb
