/*
 * Turns UTF-8 text into placed glyphs, and glyphs into bitmaps. Shape cuts the text into stretches
 * for the asked face or the emoji face and lets HarfBuzz place each; Rasterize draws the resulting
 * ids with FreeType, from outlines or from colour pictures. An id has meaning only within its own
 * face, so it must be drawn with the face its glyph carries. Each Font opens its file in both
 * libraries and reuses one shaping buffer and one glyph slot, so calls on the same face must not
 * overlap.
 */
#include "host/freetype/FreeTypeFonts.h"

#include "FontFiles.h"
#include "platform/core/Guard.h"
#include "platform/text/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

namespace tb {
namespace {

// The zero-width joiner, which binds several emoji into one.
constexpr char32_t kJoiner = 0x200D;
// Variation selector 16, which asks for the character before it to appear as an emoji.
constexpr char32_t kAsEmoji = 0xFE0F;

template <class T, auto Free> using Handle = std::unique_ptr<T, decltype([](T* held) { Free(held); })>;

// Makes white pixels with the coverage as alpha. FreeType counts upwards from the baseline and
// bitmaps here downwards, so a top of 12 becomes a y of -12.
GlyphBitmap FromCoverage(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& source = slot.bitmap;
    GlyphBitmap glyph{int(source.width), int(source.rows), Vec2(slot.bitmap_left, -slot.bitmap_top)};
    glyph.pixels.reserve(std::size_t(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width.
        for (int x = 0; x < glyph.width; ++x)
            glyph.pixels.emplace_back(255, 255, 255, source.buffer[y * source.pitch + x]);
    }
    return glyph;
}

/// The mean of the premultiplied BGRA pixels under an area, each by how much of it is covered.
Rgba MeanOver(const FT_Bitmap& source, Rect area) {
    // An area from x = 1.5 to 3.5 takes half of pixel 1, all of pixel 2 and half of pixel 3.
    // Pixels beyond the picture add nothing.
    Vec4 sum(0);
    for (int y = int(area.min.y); float(y) < area.max.y && y < int(source.rows); ++y) {
        for (int x = int(area.min.x); float(x) < area.max.x && x < int(source.width); ++x) {
            const Vec2 covered = glm::min(area.max, Vec2(x + 1, y + 1)) - glm::max(area.min, Vec2(x, y));
            const unsigned char* pixel = source.buffer + y * source.pitch + x * 4;
            sum += Vec4(pixel[2], pixel[1], pixel[0], pixel[3]) * covered.x * covered.y;
        }
    }
    // Without any alpha there is no colour to recover, and the division below would be by zero.
    if (sum.a <= 0)
        return {};
    // Dividing by the summed alpha undoes the premultiplication: a stored red of 64 with an alpha
    // of 128 gives 0.5. The alpha is divided by the whole area, so a part outside the picture
    // counts as transparent.
    return Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (255 * area.Size().x * area.Size().y)};
}

GlyphBitmap FromPicture(const FT_GlyphSlotRec& slot, float scale) {
    // Rounding up keeps the last partial column: 10 pixels at a scale of 0.25 give 3, the last of
    // which covers 8 to 12 and so is at most half opaque.
    GlyphBitmap glyph{int(std::ceil(float(slot.bitmap.width) * scale)), int(std::ceil(float(slot.bitmap.rows) * scale)),
                      glm::round(Vec2(slot.bitmap_left, -slot.bitmap_top) * scale)};
    glyph.pixels.reserve(std::size_t(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x)
            glyph.pixels.push_back(MeanOver(slot.bitmap, {Vec2(x, y) / scale, Vec2(x + 1, y + 1) / scale}));
    }
    return glyph;
}

} // namespace

class FreeTypeFonts::Font {
public:
    Font(FT_Library library, FontFace face, const char* file) : m_Face(face), m_Buffer(hb_buffer_create()) {
        FT_Face outlines = nullptr;
        if (FT_New_Face(library, file, 0, &outlines) != 0)
            throw FatalError(std::string("Cannot read the font ") + file);
        m_Outlines.reset(outlines);
        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file));
        const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        // The font keeps its own reference to the face, and the face to the blob, so the local
        // handles may go. Its default scale is the units per em, which is why Shape divides by
        // that to get ems.
        m_Shaper.reset(hb_font_create(tables.get()));
        m_UnitsPerEm = float(hb_face_get_upem(tables.get()));
    }

    // Index 0 stands for a missing glyph.
    bool Has(char32_t character) const { return FT_Get_Char_Index(m_Outlines.get(), character) != 0; }

    void Shape(std::string_view text, std::size_t first, std::size_t end, std::vector<ShapedGlyph>& glyphs) {
        // Happens for an empty text, and for one that starts with an emoji, where the first
        // stretch has no bytes.
        if (first == end)
            return;
        hb_buffer_t* buffer = m_Buffer.get();
        hb_buffer_clear_contents(buffer);
        // The whole text is passed with the stretch marked in it, so that HarfBuzz sees the
        // neighbouring characters and the clusters are byte offsets into the whole text.
        hb_buffer_add_utf8(buffer, text.data(), int(text.size()), unsigned(first), int(end - first));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
        hb_shape(m_Shaper.get(), buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer, nullptr);
        // After shaping, `codepoint` holds a glyph id and no longer a character. The vertical
        // offset changes sign because y grows downwards here.
        for (unsigned i = 0; i < count; ++i)
            glyphs.push_back({m_Face, shaped[i].codepoint, shaped[i].cluster, float(placed[i].x_advance) / m_UnitsPerEm,
                              Vec2(placed[i].x_offset, -placed[i].y_offset) / m_UnitsPerEm});
    }

    GlyphBitmap DrawOutline(std::uint32_t id, float pixelsPerEm, float shift) {
        FT_Face face = m_Outlines.get();
        // Light hinting only moves points up and down, so the shaped advances still hold.
        const FT_Int32 hinting = m_Face == FontFace::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
        // Sizes are in 64ths of a point, and at 72 dpi a point is a pixel: 16 pixels per em become
        // 1024.
        if (FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelsPerEm * 64), 72, 72) != 0 ||
            FT_Load_Glyph(face, id, hinting | FT_LOAD_NO_BITMAP) != 0)
            return {};
        // Moves the outline by a fraction of a pixel before rendering, so that the coverage itself
        // changes; 0.25 is 16 units.
        FT_Outline_Translate(&face->glyph->outline, FT_Pos(shift * 64), 0);
        return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 ? FromCoverage(*face->glyph) : GlyphBitmap{};
    }

    // The emoji font holds pictures of one size only.
    GlyphBitmap DrawPicture(std::uint32_t id, float pixelsPerEm) {
        FT_Face face = m_Outlines.get();
        if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, id, FT_LOAD_COLOR) != 0 ||
            face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
            return {};
        // Pictures of 100 pixels per em asked for at 25 are scaled by 0.25.
        return FromPicture(*face->glyph, pixelsPerEm / float(face->size->metrics.y_ppem));
    }

private:
    FontFace m_Face;
    Handle<FT_FaceRec, FT_Done_Face> m_Outlines;
    Handle<hb_font_t, hb_font_destroy> m_Shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> m_Buffer;
    float m_UnitsPerEm = 1;
};

FreeTypeFonts::FreeTypeFonts() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw FatalError("Cannot start FreeType");
    m_Library.reset(library, FT_Done_FreeType);
    // The order has to match the values of `FontFace`, since the position here becomes the face
    // and Of looks fonts up by it.
    const std::array files{FontFiles::kRegular, FontFiles::kBold, FontFiles::kIcons, FontFiles::kEmoji};
    for (std::size_t i = 0; i < files.size(); ++i)
        m_Fonts[i] = std::make_unique<Font>(library, FontFace(i), files[i]);
}

// Stands here because `Font` has to be complete to be destroyed. Members go in reverse order, so
// the faces are released before their library.
FreeTypeFonts::~FreeTypeFonts() = default;

bool FreeTypeFonts::StartsEmoji(std::string_view text, FontFace face) {
    const char32_t character = Utf8::First(text);
    // These two have no picture of their own but belong to an emoji sequence; counting them in
    // keeps the sequence in one stretch, so it can shape into one glyph.
    if (character == kJoiner || character == kAsEmoji)
        return true;
    // ASCII stays with the text face even if the emoji font has the character, as it may for
    // digits.
    if (character < 0x80 || !Of(FontFace::Emoji).Has(character))
        return false;
    // A character in both fonts stays text unless the selector follows: U+2764 alone uses the face
    // if it has it, and U+2764 U+FE0F the emoji font.
    return !Of(face).Has(character) || Utf8::First(text.substr(Utf8::Next(text, 0))) == kAsEmoji;
}

std::vector<ShapedGlyph> FreeTypeFonts::Shape(std::string_view text, FontFace face) {
    std::vector<ShapedGlyph> glyphs;
    std::size_t first = 0;
    FontFace current = face;
    for (std::size_t at = 0; at < text.size(); at = Utf8::Next(text, at)) {
        const FontFace wanted = StartsEmoji(text.substr(at), face) ? FontFace::Emoji : face;
        // Shapes the stretch that just ended. For an "a", a four-byte emoji and a "b", it shapes
        // bytes 0 to 1 on reaching the emoji and 1 to 5 on reaching the "b"; the call after the
        // loop does 5 to 6.
        if (wanted != current)
            Of(std::exchange(current, wanted)).Shape(text, std::exchange(first, at), at, glyphs);
    }
    Of(current).Shape(text, first, text.size(), glyphs);
    return glyphs;
}

GlyphBitmap FreeTypeFonts::Rasterize(FontFace face, std::uint32_t id, float pixelsPerEm, float shift) {
    // Written this way round to turn away NaN as well as zero and negative sizes.
    if (!(pixelsPerEm > 0))
        return {};
    return face == FontFace::Emoji ? Of(face).DrawPicture(id, pixelsPerEm)
                                   : Of(face).DrawOutline(id, pixelsPerEm, shift);
}

} // namespace tb
