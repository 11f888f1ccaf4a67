#pragma once

#include "platform/drawing/Sprite.h"
#include "platform/text/FontLibrary.h"

namespace tb {

struct GlyphPicture {
    Sprite sprite; // empty for a blank
    Vec2 corner;   // of its top left from the pen, in pixels
};

inline constexpr int kGlyphPhases = 2;

/// The glyph in the shared atlas, shifted right by `phase / kGlyphPhases` of a pixel. Made on first use.
const GlyphPicture& PictureOfGlyph(FontFace face, std::uint32_t id, int pixelsPerEm, int phase);

} // namespace tb
