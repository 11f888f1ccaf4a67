#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

/// Names the control that is bound to an action, for the hint lines.
class InputActionName final : public SceneSingleton<InputActionName> {
public:
    /// What follows the first "/" of the action's first binding, in lower case: "e", "leftbutton".
    std::string GetActionInput(std::string_view actionName) const;
};

} // namespace tb
