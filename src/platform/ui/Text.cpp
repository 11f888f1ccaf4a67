/*
 * Shapes rich text, fits it to a rectangle and paints its glyphs. Shaping and placing are cached
 * apart: m_Shaped covers the parsed glyphs, and m_PlacedIn remembers the box they were last placed
 * in. A change of text, size or weight drops both, while a change of alignment drops only the
 * placing. Measuring needs just the shaped text; painting and Layout also place it.
 */
#include "platform/ui/Text.h"

#include "platform/ui/UiPainter.h"

namespace tb {
namespace {

using Kind = TextLayout::Glyph::Kind;

constexpr float kEndless = 1e9f;
constexpr Color kCapTop = Color::Hex(0xF7F9FA);
constexpr Color kCapSide = Color::Hex(0x9AA7B2);
constexpr Color kCapLegend = Color::Hex(0x24303A);

void PaintKeyCap(UiPainter& painter, Vec2 pen, float width, float size, float alpha) {
    // The pen is on the baseline, so the cap is centred on the middle of a capital letter.
    const float middle = pen.y - size * FontLibrary::kCapHeight / 2;
    const float reach = size * FontLibrary::kLineHeight / 2;
    const Rect side{{pen.x, middle - reach}, {pen.x + width, middle + reach}};
    // The deeper inset at the bottom leaves a strip of the side visible below the top.
    const Rect top{side.min + size * 0.045f, side.max - size * Vec2(0.045f, 0.13f)};
    painter.Rounded(side, size * 0.26f, kCapSide.WithAlpha(alpha), {});
    painter.Rounded(top, size * 0.22f, kCapTop.WithAlpha(alpha), {});
}

} // namespace

Text::Text(std::string value, const TextStyle& style)
    : Graphic(style.color), m_Value(std::move(value)), m_Style(style) {}

void Text::SetText(std::string_view value) {
    if (value == m_Value)
        return;
    m_Value = value;
    Reshape();
}

void Text::SetFontSize(float size) {
    if (std::exchange(m_Style.size, size) != size)
        Reshape();
}

void Text::SetBold(bool bold) {
    if (std::exchange(m_Style.bold, bold) != bold)
        Reshape();
}

void Text::SetAlignment(Vec2 alignment) {
    // Alignment does not affect the measured size, so a repaint is enough.
    if (Change(m_Style.alignment, alignment, Stale::Paint))
        m_PlacedIn.reset();
}

void Text::Reshape() {
    m_Shaped = false;
    m_PlacedIn.reset();
    Invalidate(Stale::Layout);
}

TextLayout& Text::Shaped() {
    if (!std::exchange(m_Shaped, true))
        m_Layout.Shape(ParseRichText(m_Value, m_Style.size, m_Style.bold), m_Style.size);
    return m_Layout;
}

void Text::PlaceIn(Vec2 box) {
    // The box alone decides here, so whatever else affects the placing has to reset m_PlacedIn.
    if (std::exchange(m_PlacedIn, box) != box)
        Shaped().Place(box, {m_Style.wraps, m_Style.smallest, m_Style.alignment});
}

const TextLayout& Text::Layout() {
    PlaceIn(Frame().Size());
    return m_Layout;
}

float Text::ContentWidth() { return Shaped().Measure(kEndless).x; }

float Text::ContentHeight(float width) { return Shaped().Measure(m_Style.wraps ? width : kEndless).y; }

void Text::Paint(UiPainter& painter) {
    PlaceIn(painter.Size());
    // The shadow goes first so that the letters cover it.
    if (m_Style.shadow.a > 0)
        PaintGlyphs(painter, Vec2(0.04f, 0.07f) * m_Style.size, m_Style.shadow);
    PaintGlyphs(painter, Vec2(0), {});
}

void Text::PaintGlyphs(UiPainter& painter, Vec2 shift, std::optional<tb::Color> flat) const {
    const float scale = m_Layout.Scale();
    const float alpha = Color().a;
    for (const TextLayout::Glyph& glyph : m_Layout.Glyphs()) {
        const Vec2 pen = glyph.pen + glyph.offset * scale + shift;
        // In the flat pass, emoji, key caps and their legends are left out, so they cast no
        // shadow.
        if (glyph.kind == Kind::Letter && !(flat && glyph.face == FontFace::Emoji)) {
            // The text's own colour is taken opaque because its alpha is multiplied in below: 0.5
            // stays 0.5 instead of becoming 0.25.
            const tb::Color color = flat.value_or(glyph.color.value_or(Color().WithAlpha(1)));
            painter.Glyph(glyph.face, glyph.id, pen, glyph.em * scale, color.WithAlpha(color.a * alpha));
        } else if (glyph.kind == Kind::KeyCap && !flat) {
            PaintKeyCap(painter, pen, glyph.advance * scale, glyph.size * scale, alpha);
        } else if (glyph.kind == Kind::KeyLegend && !flat) {
            painter.Glyph(glyph.face, glyph.id, pen, glyph.em * scale, kCapLegend.WithAlpha(alpha));
        }
    }
}

} // namespace tb
