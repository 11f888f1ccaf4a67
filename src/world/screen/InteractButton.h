#pragma once

#include "platform/scene/Component.h"

namespace tb::Veltro {

/// An on-screen action button, with a press and a release action.
class InteractButton final : public Component {
public:
    std::function<void()> actionPointDown;
    std::function<void()> actionPointUp;

    void AddListener(std::function<void()> pointDown, std::function<void()> pointUp);
};

} // namespace tb::Veltro
