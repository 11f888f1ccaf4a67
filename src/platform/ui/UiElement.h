#pragma once

#include "platform/ui/UiRect.h"

namespace tb {

class UiPainter;

/// The base of the components that take part in laying out and painting their object's rectangle.
class UiElement : public Component {
public:
    UiRect& Frame();

    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    /// True if it arranged the children that do not ignore layout.
    virtual bool ArrangeChildren(Vec2 /*size*/) { return false; }
    virtual void Adjust(Placement& /*placement*/) const {}
    virtual void Paint(UiPainter& /*painter*/) {}

protected:
    using Stale = UiRect::Stale;

    void OnEnable() override;
    void OnDisable() override;

    void Invalidate(Stale what);
    /// True on a real change.
    template <class T> bool Change(T& field, const T& value, Stale what) {
        if (field == value)
            return false;
        field = value;
        Invalidate(what);
        return true;
    }

private:
    Ref<UiRect> m_Frame;
};

} // namespace tb
