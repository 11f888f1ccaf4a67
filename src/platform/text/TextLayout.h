#pragma once

#include "platform/text/FontLibrary.h"
#include "platform/text/RichText.h"

namespace tb {

/// Shaped runs, broken into lines. Lengths are in the unit of the font size, with y down.
class TextLayout {
public:
    struct Glyph {
        enum class Kind : std::uint8_t { Letter, Space, Break, KeyCap, KeyLegend };

        Kind kind = Kind::Letter;
        FontFace face = FontFace::Regular;
        std::uint32_t id = 0;
        std::size_t source = 0;
        float size = 0; // of its run
        float em = 0;   // that it is drawn at
        float advance = 0;
        Vec2 offset = {};
        std::optional<Color> color = {};

        Vec2 pen = {}; // where `Place` put it
    };

    struct Fitting {
        bool wraps = true;
        float smallest = 1; // the least scale that it may shrink to
        Vec2 alignment = {};
    };

    void Shape(const std::vector<TextRun>& runs, float baseSize);
    /// Its size when no line is longer than `width`.
    Vec2 Measure(float width);
    /// Sets every glyph's pen within a box whose corner is at 0.
    void Place(Vec2 box, const Fitting& fitting);

    // The outcome of `Place`. Sizes and offsets are still to be multiplied by `Scale`.
    const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }
    float Scale() const { return m_Scale; }
    int LineCount() const { return m_PlacedLines; }
    bool Overflows() const { return m_Overflows; }
    Rect Extent() const { return m_Extent; }
    /// Where a caret before this byte of a single line stands.
    float CaretX(std::size_t source) const;

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float size = 0; // of its largest glyph
    };

    void AddText(const TextRun& run);
    void AddIcon(const TextRun& run);
    void AddKeyCap(const TextRun& run);
    Vec2 Break(float width);
    std::size_t EndOfLine(std::size_t first, float width);

    std::vector<Glyph> m_Glyphs;
    std::vector<Line> m_Lines;
    float m_BaseSize = 0;
    float m_Scale = 1;
    int m_PlacedLines = 0;
    bool m_SplitsWord = false;
    bool m_Overflows = false;
    Rect m_Extent;
};

} // namespace tb
