/*
 * Rasterizes a glyph on its first request and keeps the picture in a map for the rest of the run,
 * blanks included.
 */
#include "platform/text/GlyphAtlas.h"

#include <unordered_map>

namespace tb {

const GlyphPicture& PictureOfGlyph(FontFace face, std::uint32_t id, int pixelsPerEm, int phase) {
    static std::unordered_map<std::uint64_t, GlyphPicture> pictures;
    // Face and phase take 8 bits each and the size 16, so 32 pixels, `Bold` and phase 1 give
    // 0x200101 below the id.
    const std::uint64_t key =
        std::uint64_t(id) << 32 | std::uint64_t(pixelsPerEm) << 16 | std::uint64_t(face) << 8 | std::uint64_t(phase);
    const auto [found, isNew] = pictures.try_emplace(key);
    if (isNew) {
        GlyphBitmap glyph =
            FontLibrary::Instance().Rasterize(face, id, float(pixelsPerEm), float(phase) / kGlyphPhases);
        if (!glyph.pixels.empty())
            found->second = {Sprite::FromPixels(glyph.width, glyph.height, std::move(glyph.pixels)), glyph.corner};
    }
    return found->second;
}

} // namespace tb
