#pragma once

#include "platform/drawing/Sprite.h"
#include "platform/ui/Graphic.h"

namespace tb {

/// A tinted sprite (sliced if it has a border) or, without one, a plain rectangle with rounded corners.
class Image final : public Graphic {
public:
    /// A radius that rounds the short sides fully: a pill or a circle.
    static constexpr float kRound = 1e4f;

    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    struct Border {
        float width = 0;
        tb::Color color = kClear;
        bool operator==(const Border&) const = default;
    };

    struct Shadow {
        float blur = 0;
        float drop = 0;
        tb::Color color = kClear;
        bool operator==(const Shadow&) const = default;
    };

    explicit Image(tb::Color color = kWhite, float radius = 0) : Graphic(color), m_Radius(radius) {}
    explicit Image(tb::Sprite sprite, tb::Color tint = kWhite) : Graphic(tint), m_Sprite(std::move(sprite)) {}

    const tb::Sprite& Sprite() const { return m_Sprite; }
    void SetSprite(const tb::Sprite& sprite) { Change(m_Sprite, sprite, Stale::Paint); }
    /// Whether an unsliced sprite keeps its shape, as it does at first, or is stretched.
    void SetKeepsAspect(bool keeps) { Change(m_KeepsAspect, keeps, Stale::Paint); }

    void SetRadius(float radius) { Change(m_Radius, radius, Stale::Paint); }
    /// Just inside the edge. With a clear colour and `kRound`, the image is a ring.
    void SetBorder(Border border) { Change(m_Border, border, Stale::Paint); }
    void SetShadow(Shadow shadow) { Change(m_Shadow, shadow, Stale::Paint); }

    void SetFill(Fill fill) { Change(m_Fill, fill, Stale::Paint); }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { Change(m_FillAmount, Clamp01(amount), Stale::Paint); }
    Tween TweenFillAmount(float to, float duration);

private:
    void Paint(UiPainter& painter) override;
    void PaintShape(UiPainter& painter, Rect area) const;
    Rect Filled(Rect area) const;

    tb::Sprite m_Sprite;
    bool m_KeepsAspect = true;
    float m_Radius = 0;
    Border m_Border;
    Shadow m_Shadow;
    Fill m_Fill = Fill::Horizontal;
    float m_FillAmount = 1;
};

} // namespace tb
