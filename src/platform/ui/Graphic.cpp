/*
 * Runs colour and alpha tweens through the setters, so that a step that changes the value asks for
 * a repaint.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/PropertyTween.h"

namespace tb {

Tween Graphic::TweenColor(tb::Color to, float duration) {
    return TweenProperty(*this, &Graphic::Color, &Graphic::SetColor, to, duration);
}

Tween Graphic::TweenAlpha(float to, float duration) {
    return TweenProperty(
        *this, [](const Graphic& graphic) { return graphic.Color().a; }, &Graphic::SetAlpha, to, duration);
}

} // namespace tb
