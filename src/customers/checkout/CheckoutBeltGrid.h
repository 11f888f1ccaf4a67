#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// One cell of a counter's belt.
class CheckoutBeltGrid final : public Component {
public:
    glm::ivec2 Matrix{0, 0};
    bool Occupied = false;
};

} // namespace tb
