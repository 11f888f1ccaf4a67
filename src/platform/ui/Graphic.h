#pragma once

#include "platform/core/Color.h"
#include "platform/ui/UiElement.h"

namespace tb {

/// Something coloured: an image or a text.
class Graphic : public UiElement {
public:
    tb::Color Color() const { return m_Color; }
    void SetColor(tb::Color color) { Change(m_Color, color, Stale::Paint); }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

    // From the value that it has when the tween starts.
    Tween TweenColor(tb::Color to, float duration);
    Tween TweenAlpha(float to, float duration);

protected:
    explicit Graphic(tb::Color color) : m_Color(color) {}

private:
    tb::Color m_Color;
};

} // namespace tb
