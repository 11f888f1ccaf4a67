/*
 * Sets one line of text, emoji or an icon by shaping it into glyphs and blitting their bitmaps.
 * Text, Emoji and Icon differ in the face, the height of the middle and the lettering they hand to
 * Letter.
 */
#include "platform/drawing/Painter.h"

#include "platform/text/FontLibrary.h"

namespace tb {
namespace {

/// `middle` is how far above the baseline the line's centre is, in ems.
void Letter(Painter& painter, std::string_view text, FontFace face, float middle, Vec2 at, const Lettering& lettering) {
    FontLibrary& fonts = FontLibrary::Instance();
    const std::vector<ShapedGlyph> glyphs = fonts.Shape(text, face);
    float ems = 0;
    for (const ShapedGlyph& glyph : glyphs)
        ems += glyph.advance;
    // 5 ems at size 32 take 160 pixels, so a maxWidth of 120 brings the size down to 24.
    const bool shrunk = lettering.maxWidth > 0 && ems * lettering.size > lettering.maxWidth;
    const float size = shrunk ? lettering.maxWidth / ems : lettering.size;

    // y grows downwards, so adding `middle` goes from the line's centre to its baseline.
    Vec2 pen = at + Vec2(-ems * lettering.align, middle) * size;
    for (const ShapedGlyph& glyph : glyphs) {
        const Vec2 origin = pen + glyph.offset * size;
        // The fraction of x goes into the bitmap and the whole part into the corner, so spacing
        // stays finer than a pixel.
        const GlyphBitmap bitmap = fonts.Rasterize(glyph.face, glyph.id, size, glm::fract(origin.x));
        const Vec2 corner = glm::round(Vec2(std::floor(origin.x), origin.y) + bitmap.corner);
        // White leaves an emoji's colours alone, and only the lettering's alpha applies.
        painter.Blit({int(corner.x), int(corner.y), bitmap.width, bitmap.height}, bitmap.pixels,
                     glyph.face == FontFace::Emoji ? kWhite.WithAlpha(lettering.color.a) : lettering.color);
        pen.x += glyph.advance * size;
    }
}

} // namespace

Painter& Painter::Text(std::string_view text, Vec2 at, const Lettering& lettering) {
    Letter(*this, text, lettering.bold ? FontFace::Bold : FontFace::Regular, FontLibrary::kCapHeight / 2, at,
           lettering);
    return *this;
}

Painter& Painter::Emoji(std::string_view emoji, Vec2 center, float size) {
    constexpr float kMiddle = 0.34f;
    Letter(*this, emoji, FontFace::Emoji, kMiddle, center, {.size = size, .maxWidth = size});
    return *this;
}

Painter& Painter::Icon(std::string_view name, Vec2 center, float size, Color color) {
    Letter(*this, name, FontFace::Icons, 0.5f, center, {.size = size, .color = color});
    return *this;
}

} // namespace tb
