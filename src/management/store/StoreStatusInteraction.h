#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// The sign's own interaction. The sign acts at once and enters no mode, so this has nothing to do.
class StoreStatusInteraction final : public Component {};

} // namespace tb
