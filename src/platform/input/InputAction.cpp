/*
 * Turns raw control values into the phases that listeners hear. `Change` applies the overrides,
 * stores the result and picks the phases by comparing it with the value before.
 */
#include "platform/input/InputAction.h"

#include "platform/core/Guard.h"

#include <utility>

namespace tb {

InputAction::InputAction(std::string name, std::vector<Binding> bindings)
    : m_Name(std::move(name)), m_Bindings(std::move(bindings)) {}

std::string InputAction::DisplayText() const {
    if (m_Bindings.empty())
        return {};
    const Binding& binding = m_Bindings.front();
    // Movement and wheel bindings have no key to name, so they are answered before the switch.
    if (binding.source != Binding::Source::Key)
        return binding.source == Binding::Source::Wheel ? "Wheel" : "Mouse";
    switch (binding.key) {
    case Key::Mouse1: return "LMB";
    case Key::Mouse2: return "RMB";
    case Key::Mouse3: return "MMB";
    case Key::Escape: return "Esc";
    case Key::Return: return "Enter";
    case Key::LeftShift: return "Shift";
    default: return std::string(KeyName(binding.key));
    }
}

// Takes effect at the next `Change`; the stored value is not recalculated.
void InputAction::ApplyParameterOverride(std::string_view parameter, float value) {
    if (parameter == "scaleVector2:x")
        m_Scale.x = value;
    else if (parameter == "scaleVector2:y")
        m_Scale.y = value;
    else if (parameter == "invertVector2:invertX")
        m_Sign.x = value != 0 ? -1 : 1;
    else if (parameter == "invertVector2:invertY")
        m_Sign.y = value != 0 ? -1 : 1;
    else
        throw std::invalid_argument("An action has no parameter " + std::string(parameter));
}

void InputAction::Change(Vec2 raw, bool repeats) {
    const Vec2 value = Process(raw);
    // Stored before anything is raised, so a listener that reads `Value()` sees the new one.
    // Without overrides or `repeats`, raw (1, 0), (1, 0), (0, 0) gives Started and Performed, then
    // nothing, then Canceled.
    const Vec2 before = std::exchange(m_Value, value);
    const auto raise = [&](InputContext::Phase phase) { Guard([&] { onInput.Raise({phase, value}); }); };
    if (value == Vec2(0)) {
        if (before != Vec2(0))
            raise(InputContext::Phase::Canceled);
        return;
    }
    if (before == Vec2(0))
        raise(InputContext::Phase::Started);
    if (value != before || repeats)
        raise(InputContext::Phase::Performed);
}

} // namespace tb
