#pragma once

#include "playtest/Playtest.h"

namespace tb {

class UiRect;

/// The small steps of play, on whichever device the tool uses. Each throws a `PlaytestError` when it cannot be done.
class Hands {
public:
    explicit Hands(Playtest& game) : m_Game(game) {}

    Playtest& Game() const { return m_Game; }
    bool IsTouch() const { return m_Game.Device() == InputDevice::Touch; }

    /// Walks to the object and aims at it.
    void Face(Object& object);
    /// By its name below "Game Screen/Buttons".
    static bool Shows(std::string_view button);
    /// Presses an action button that is showing, or the key on its cap, for that long.
    void Act(std::string_view button, float seconds = 0);
    /// The same, until the condition holds or the time is up.
    void HoldUntil(std::string_view button, const std::function<bool()>& done, float seconds);
    /// Presses a control or a collider where it is on screen. A captured mouse cannot point: it turns to a collider
    /// first, and presses an action button by its key.
    void Press(Object& object);
    static bool IsEnabled(UiRect& control);

private:
    Vec2 PointOnControl(UiRect& control) const;
    Vec2 PointOnCollider(const Object& object) const;

    Playtest& m_Game;
};

} // namespace tb
