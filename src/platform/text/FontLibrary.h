#pragma once

#include "platform/core/Math.h"
#include "platform/drawing/Rgba.h"
#include "platform/scene/System.h"

#include <string_view>
#include <vector>

namespace tb {

/// In `Icons`, a name such as "shopping_cart" shapes to one glyph, an em wide, that stands on the baseline.
enum class FontFace : std::uint8_t { Regular, Bold, Icons, Emoji };

/// Lengths are in ems, with y down.
struct ShapedGlyph {
    FontFace face = FontFace::Regular;
    std::uint32_t id = 0;
    std::uint32_t source = 0; // the byte of the text that it stands for
    float advance = 0;
    Vec2 offset = {};
};

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    Vec2 corner = {};              // of its top left from the pen on the baseline, in pixels with y down
    std::vector<Rgba> pixels = {}; // straight alpha; white, unless it is an emoji
};

/// The game's fonts. Measures do not depend on the size at which text is drawn.
class FontLibrary : public SystemOf<FontLibrary> {
public:
    // Of the text faces, in ems.
    static constexpr float kCapHeight = 0.727f;
    static constexpr float kLineHeight = 1.22f;

    /// One line without tags. Characters that only the emoji face has are taken from it.
    virtual std::vector<ShapedGlyph> Shape(std::string_view text, FontFace face) = 0;
    /// `shift` moves it right by a fraction of a pixel.
    virtual GlyphBitmap Rasterize(FontFace face, std::uint32_t id, float pixelsPerEm, float shift = 0) = 0;
};

} // namespace tb
