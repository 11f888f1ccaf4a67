/*
 * Turns styled runs into glyphs with a place in a box. Shaping comes first and fills one flat list
 * with lengths at scale 1; measuring and placing then cut that list into lines. Placing repeats
 * the cut at smaller scales until the text fits or the smallest scale is reached, and then gives
 * the glyphs their pens. Pens include the scale, while sizes, advances and offsets do not, so
 * whoever combines them must apply `m_Scale`.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/Log.h"

namespace tb {
namespace {

using Kind = TextLayout::Glyph::Kind;

constexpr float kSlack = 0.05f; // rounding must not wrap a text that was given its own width
constexpr float kShrinkStep = 0.95f;
constexpr float kEndless = 1e9f;

/// How far below the baseline something of this height ends when it is centred on the capitals.
float DropToCenter(float height, float textSize) { return (height - FontLibrary::kCapHeight * textSize) / 2; }

} // namespace

void TextLayout::Shape(const std::vector<TextRun>& runs, float baseSize) {
    m_Glyphs.clear();
    m_BaseSize = baseSize;
    for (const TextRun& run : runs) {
        switch (run.kind) {
        case TextRun::Kind::Text: AddText(run); break;
        case TextRun::Kind::Icon: AddIcon(run); break;
        case TextRun::Kind::KeyCap: AddKeyCap(run); break;
        }
    }
}

void TextLayout::AddText(const TextRun& run) {
    const FontFace face = run.bold ? FontFace::Bold : FontFace::Regular;
    for (const ShapedGlyph& shaped : FontLibrary::Instance().Shape(run.text, face)) {
        const char character = run.text[shaped.source];
        const Kind kind = character == '\n' ? Kind::Break : character == ' ' ? Kind::Space : Kind::Letter;
        m_Glyphs.push_back({.kind = kind,
                            .face = shaped.face,
                            .id = shaped.id,
                            .source = run.source + shaped.source,
                            .size = run.size,
                            .em = run.size,
                            .advance = kind == Kind::Break ? 0 : shaped.advance * run.size,
                            .offset = shaped.offset * run.size,
                            .color = run.color});
    }
}

void TextLayout::AddIcon(const TextRun& run) {
    const std::vector<ShapedGlyph> shaped = FontLibrary::Instance().Shape(run.text, FontFace::Icons);
    // A name counts as known only if it shapes to exactly one glyph; otherwise it is logged and
    // takes no room.
    if (shaped.size() != 1)
        return Log::Error("There is no icon named \"{}\"", run.text);
    const float em = run.size * FontLibrary::kLineHeight;
    m_Glyphs.push_back({.face = FontFace::Icons,
                        .id = shaped[0].id,
                        .source = run.source,
                        .size = run.size,
                        .em = em,
                        .advance = em,
                        .offset = {0, DropToCenter(em, run.size)},
                        .color = run.color});
}

void TextLayout::AddKeyCap(const TextRun& run) {
    const float em = run.size * 0.66f;
    // Kept as an index, because adding the legend may move the list before the cap's width is
    // known.
    const std::size_t cap = m_Glyphs.size();
    m_Glyphs.push_back({.kind = Kind::KeyCap, .source = run.source, .size = run.size});
    float legendWidth = 0;
    for (const ShapedGlyph& shaped : FontLibrary::Instance().Shape(run.text, FontFace::Bold)) {
        // The legend hangs on its cap's pen, so that no line can break between them.
        const float drop = DropToCenter(em * FontLibrary::kCapHeight, run.size) - run.size * 0.04f;
        m_Glyphs.push_back({.kind = Kind::KeyLegend,
                            .face = shaped.face,
                            .id = shaped.id,
                            .source = run.source,
                            .size = run.size,
                            .em = em,
                            .offset = {legendWidth, drop}});
        legendWidth += shaped.advance * em;
    }
    const float width = std::max(run.size * FontLibrary::kLineHeight, legendWidth + run.size * 0.6f);
    m_Glyphs[cap].advance = width;
    // The legend's pen stands at the cap's right edge. At size 20, a legend 10 wide gets a cap of
    // 24.4 and moves back by 17.2, which leaves 7.2 on either side.
    for (Glyph& legend : std::span(m_Glyphs).subspan(cap + 1))
        legend.offset.x -= (width + legendWidth) / 2;
}

// Returns the index after the line's last glyph. With a width of 50 and glyphs 10 wide, "abc defg"
// overflows at the "e" and is cut after the space, giving 4; "abcdefg" has no space, so it is cut
// before the "f", giving 5, and counts as a split word.
std::size_t TextLayout::EndOfLine(std::size_t first, float width) {
    std::size_t afterSpace = first;
    float x = 0;
    for (std::size_t i = first; i < m_Glyphs.size(); ++i) {
        const Glyph& glyph = m_Glyphs[i];
        x += glyph.advance;
        if (glyph.kind == Kind::Break)
            return i + 1;
        if (glyph.kind == Kind::Space) {
            afterSpace = i + 1;
        } else if (x > width + kSlack && i > first && glyph.advance > 0) {
            // The first glyph stays however wide it is, or `Break` would never get on; one without
            // an advance stays with the glyph before it.
            m_SplitsWord |= afterSpace == first;
            return afterSpace > first ? afterSpace : i;
        }
    }
    return m_Glyphs.size();
}

Vec2 TextLayout::Break(float width) {
    m_Lines.clear();
    m_SplitsWord = false;
    Vec2 total(0);
    // Runs at least once, so empty text still has one line of the base size and `Place` may read
    // the last line.
    do {
        Line line{.first = m_Lines.empty() ? 0 : m_Lines.back().end};
        line.end = EndOfLine(line.first, width);
        float x = 0;
        for (const Glyph& glyph : std::span(m_Glyphs).subspan(line.first, line.end - line.first)) {
            x += glyph.advance;
            if (glyph.kind == Kind::Space || glyph.kind == Kind::Break)
                continue;
            // Not updated at spaces, so inner ones count towards the width and trailing ones do
            // not.
            line.width = x;
            line.size = std::max(line.size, glyph.size);
        }
        if (line.size == 0)
            line.size = m_BaseSize;
        total = {std::max(total.x, line.width), total.y + line.size * FontLibrary::kLineHeight};
        m_Lines.push_back(line);
    } while (m_Lines.back().end < m_Glyphs.size());
    return total;
}

// Replaces the lines but leaves the pens and `m_PlacedLines` of the last placement alone.
Vec2 TextLayout::Measure(float width) { return Break(width); }

void TextLayout::Place(Vec2 box, const Fitting& fitting) {
    Vec2 size;
    for (m_Scale = 1;; m_Scale = std::max(m_Scale * kShrinkStep, fitting.smallest)) {
        // Lines are cut at scale 1, so the box is enlarged instead: 100 wide at scale 0.5 wraps at
        // 200.
        size = Break(fitting.wraps ? box.x / m_Scale : kEndless) * m_Scale;
        // Above and below its letters a line has room to spare.
        const float spare = m_Lines.back().size * m_Scale * (FontLibrary::kLineHeight - 1);
        // A split word counts as overflow, so smaller scales are tried before a cut word is
        // accepted. At size 20 a single line is 24.4 high, yet it fits a box of 20, as 4.4 are
        // spare.
        m_Overflows = m_SplitsWord || size.x > box.x + kSlack || size.y - spare > box.y + kSlack;
        if (!m_Overflows || m_Scale <= fitting.smallest)
            break;
    }

    const Vec2 corner = (box - size) * fitting.alignment;
    m_Extent = {corner, corner + size};
    m_PlacedLines = int(m_Lines.size());
    float top = corner.y;
    for (const Line& line : m_Lines) {
        const float em = line.size * m_Scale;
        // The baseline is set so that the capitals are centred in the line: at size 20 it lies
        // 19.47 below the top, with 4.93 free above and below them.
        Vec2 pen{(box.x - line.width * m_Scale) * fitting.alignment.x,
                 top + em * (FontLibrary::kLineHeight + FontLibrary::kCapHeight) / 2};
        for (Glyph& glyph : std::span(m_Glyphs).subspan(line.first, line.end - line.first)) {
            glyph.pen = pen;
            pen.x += glyph.advance * m_Scale;
        }
        top += em * FontLibrary::kLineHeight;
    }
}

float TextLayout::CaretX(std::size_t source) const {
    // Needs the pens from `Place`. A key cap comes before its legend and shares its source, so the
    // caret goes to the cap's left edge.
    const auto after = std::ranges::find_if(m_Glyphs, [&](const Glyph& glyph) { return glyph.source >= source; });
    if (after != m_Glyphs.end())
        return after->pen.x;
    return m_Glyphs.empty() ? m_Extent.min.x : m_Glyphs.back().pen.x + m_Glyphs.back().advance * m_Scale;
}

} // namespace tb
