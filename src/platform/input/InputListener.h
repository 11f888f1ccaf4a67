#pragma once

#include "platform/core/Math.h"
#include "platform/input/Key.h"

#include <string_view>

namespace tb {

struct PointerEvent {
    static constexpr int kMouse = -1;
    /// `Cancel` ends a press without a click: the mouse was captured, or the window lost the focus.
    enum class Phase { Move, Down, Up, Cancel };

    Phase phase = Phase::Move;
    int pointer = kMouse; // or a finger's id
    Vec2 position;        // pixels from the top left
};

/// The UI's first look at the input. Answering true keeps an event from the game.
class IInputListener {
public:
    virtual ~IInputListener() = default;

    /// The left mouse button and the fingers. A finger moves one frame before it goes down. The mouse sends nothing
    /// while it is captured.
    virtual bool OnPointer(const PointerEvent& event) = 0;
    /// Whether the UI covers this point: the other mouse buttons do not reach the game there.
    virtual bool IsOver(Vec2 position) = 0;
    virtual bool OnWheel(Vec2 position, float notches) = 0;
    /// While true, keys and text go only to the two operations below.
    virtual bool HasTextFocus() const = 0;
    /// A key went down or repeats.
    virtual void OnEditKey(Key key) = 0;
    /// Printable characters, in UTF-8.
    virtual void OnText(std::string_view text) = 0;
};

} // namespace tb
