/*
 * Turns the path of an action's first binding into a short control name.
 */
#include "world/player/InputActionName.h"

#include "platform/input/Input.h"

#include <cctype>

namespace tb {

std::string InputActionName::GetActionInput(std::string_view actionName) const {
    const std::vector<InputAction::Binding>& bindings = Input::Action(actionName).Bindings();
    const std::size_t slash = bindings.empty() ? std::string::npos : bindings.front().path.find('/');
    // An action with no binding, or a path without a slash, gives an empty string.
    if (slash == std::string::npos)
        return {};
    std::string control = bindings.front().path.substr(slash + 1);
    // The unsigned parameter matters, as std::tolower is undefined for negative values.
    std::ranges::transform(control, control.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return control;
}

} // namespace tb
