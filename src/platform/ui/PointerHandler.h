#pragma once

#include "platform/input/InputListener.h"

namespace tb {

struct Pointer {
    int id = PointerEvent::kMouse;
    Vec2 position;      // pixels from the top left
    Vec2 local;         // canvas units from the top left of the handler's rectangle
    bool inside = true; // whether it is still over the handler

    bool IsMouse() const { return id == PointerEvent::kMouse; }
};

/// For a component on a UI object: hears the presses on that rectangle and on children without a handler of their own.
/// One pointer holds an object at a time, and each `OnPointerDown` is followed by one `OnPointerUp` or
/// `OnPointerCancel`.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
    /// Wherever the pointer is by then.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// A list began to scroll, the object was hidden, or the window lost the pointer.
    virtual void OnPointerCancel() {}
    virtual void OnHover(bool /*hovered*/) {}

    /// True keeps a drag from scrolling the list around it.
    virtual bool KeepsDrag() const { return false; }
    /// True for an unseen surface: the mouse ignores it, and a tap on it, but not a drag, also reaches the world.
    virtual bool IsSeeThrough() const { return false; }
};

} // namespace tb
