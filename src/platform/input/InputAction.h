#pragma once

#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/input/Key.h"

#include <string>

namespace tb {

/// One phase of an action. A press starts and then performs it, a change of value performs it, a release cancels it.
struct InputContext {
    enum class Phase { Started, Performed, Canceled };

    Phase phase = Phase::Started;
    Vec2 value;

    bool Started() const { return phase == Phase::Started; }
    bool Performed() const { return phase == Phase::Performed; }
    bool Canceled() const { return phase == Phase::Canceled; }
    float Float() const { return value.x; }
};

/// A named control of assets/input/actions.json.
class InputAction {
public:
    struct Binding {
        enum class Source { Key, MouseDelta, Wheel };

        std::string path; // "<Keyboard>/e", "<Mouse>/leftButton", "<Mouse>/delta", "<Mouse>/scroll"
        Source source = Source::Key;
        Key key = Key::Count;
        Vec2 value{1, 0}; // what a held key adds
    };

    InputAction(std::string name, std::vector<Binding> bindings);

    Signal<const InputContext&> onInput;

    const std::string& Name() const { return m_Name; }
    const std::vector<Binding>& Bindings() const { return m_Bindings; }
    /// The first binding as a key cap would show it: "E", "Esc", "LMB", "Wheel".
    std::string DisplayText() const;
    /// For the mouse, this frame's movement in pixels with y up, scaled and inverted as overridden.
    Vec2 Value() const { return m_Value; }

    /// "scaleVector2:x", "scaleVector2:y", "invertVector2:invertX" or "invertVector2:invertY" (non-zero inverts).
    void ApplyParameterOverride(std::string_view parameter, float value);
    /// A vector after the overrides: what this action makes of a given movement.
    Vec2 Process(Vec2 raw) const { return raw * m_Scale * m_Sign; }

private:
    friend class InputSystem;
    void Change(Vec2 raw, bool repeats);

    std::string m_Name;
    std::vector<Binding> m_Bindings;
    Vec2 m_Value;
    Vec2 m_Scale{1};
    Vec2 m_Sign{1};
};

} // namespace tb
