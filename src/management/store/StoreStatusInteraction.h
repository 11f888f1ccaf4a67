#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// The sign acts at once, so its side of the player has nothing to do.
class StoreStatusInteraction final : public Component {};

} // namespace tb
