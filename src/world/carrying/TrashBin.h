#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// Marks a collider as a bin into which a carried box can go.
class TrashBin final : public Component {};

} // namespace tb
