/*
 * Paints a rounded shape when there is no sprite, a sliced sprite when it has a border, and a
 * plain picture otherwise. Straight fills cut the area, while a radial one is given to the painter
 * as a wedge.
 */
#include "platform/ui/Image.h"

#include "platform/ui/PropertyTween.h"
#include "platform/ui/UiPainter.h"

namespace tb {
namespace {

/// A clear or pale surface darkens under the pointer, and any other lights up.
Color Shown(Color color, ControlLook look) {
    if (look != ControlLook::Hovered && look != ControlLook::Pressed)
        return color;
    const bool pressed = look == ControlLook::Pressed;
    if (color.a == 0)
        return Color::Hex(0x5E6B78, pressed ? 0.28f : 0.14f);
    // The sum stands for brightness: a grey of 0.9 gives 2.7 and is pale, one of 0.5 gives 1.5 and
    // is not.
    const bool pale = color.r + color.g + color.b > 2.4f;
    if (pressed)
        return color.Darker(pale ? 0.12f : 0.18f);
    return pale ? color.Darker(0.045f) : color.Lighter(0.13f);
}

} // namespace

Tween Image::TweenFillAmount(float to, float duration) {
    return TweenProperty(*this, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

// With y down, a vertical fill moves the upper edge: between 100 and 200, an amount of 0.25 puts
// it at 175.
Rect Image::Filled(Rect area) const {
    if (m_Fill == Fill::Horizontal)
        area.max.x = Lerp(area.min.x, area.max.x, m_FillAmount);
    else if (m_Fill == Fill::Vertical)
        area.min.y = Lerp(area.max.y, area.min.y, m_FillAmount);
    return area;
}

void Image::Paint(UiPainter& painter) {
    if (m_Fill == Fill::Radial)
        painter.SetWedge(m_FillAmount);
    Rect area = painter.Surface();
    if (!m_Sprite)
        return PaintShape(painter, Filled(area));

    const tb::Color tint = Shown(Color(), painter.CurrentLook());
    if (m_Sprite.border != Vec4(0))
        return painter.Sliced(m_Sprite, Filled(area), tint, 1);
    if (m_KeepsAspect) {
        const Vec2 scales = area.Size() / m_Sprite.size;
        // The smaller ratio fits the whole sprite: 100 x 50 in 200 x 200 has ratios 2 and 4, so it
        // is drawn 200 x 100 and centred.
        const Vec2 reach = m_Sprite.size * std::min(scales.x, scales.y) * 0.5f;
        area = {area.Center() - reach, area.Center() + reach};
    }
    // Sprite and area are cut by the same fraction, so a partial fill reveals the picture without
    // squeezing it.
    painter.Picture(m_Sprite.Part(Filled({Vec2(0), Vec2(1)})), Filled(area), tint);
}

void Image::PaintShape(UiPainter& painter, Rect area) const {
    const ControlLook look = painter.CurrentLook();
    if (look != ControlLook::Pressed && look != ControlLook::Disabled) {
        const Vec2 drop(0, m_Shadow.drop);
        // The shadow's alpha is multiplied by the shape's, so that both fade together.
        painter.Rounded({area.min + drop, area.max + drop}, m_Radius,
                        m_Shadow.color.WithAlpha(m_Shadow.color.a * Color().a), {.blur = m_Shadow.blur});
    }
    painter.Rounded(area, m_Radius, Shown(Color(), look), {});
    if (m_Border.width > 0)
        painter.Rounded(area, m_Radius, m_Border.color, {.line = m_Border.width});
}

} // namespace tb
