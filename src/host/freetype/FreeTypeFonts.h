#pragma once

#include "platform/text/FontLibrary.h"

#include <array>
#include <memory>

struct FT_LibraryRec_;

namespace tb {

/// Shapes with HarfBuzz and draws with FreeType. Throws a `FatalError` when a font file cannot be read.
class FreeTypeFonts final : public FontLibrary {
public:
    FreeTypeFonts();
    ~FreeTypeFonts() override;

    std::vector<ShapedGlyph> Shape(std::string_view text, FontFace face) override;
    GlyphBitmap Rasterize(FontFace face, std::uint32_t id, float pixelsPerEm, float shift) override;

private:
    class Font;

    Font& Of(FontFace face) { return *m_Fonts[std::size_t(face)]; }
    bool StartsEmoji(std::string_view text, FontFace face);

    std::shared_ptr<FT_LibraryRec_> m_Library;
    std::array<std::unique_ptr<Font>, 4> m_Fonts;
};

} // namespace tb
