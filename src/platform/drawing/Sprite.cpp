/*
 * Makes sprites, placing small pictures together on shared atlas pages and giving larger ones a
 * texture of their own. `Allocate` only reserves a region; the picture is then queued on the
 * page's texture through `Paint` or `Write`. When a picture finds no room, a new page takes the
 * place of the current one.
 */
#include "platform/drawing/Sprite.h"

namespace tb {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestShared = 512;
constexpr int kMargin = 4;

/// Packs pictures in rows of like height. Full pages live on for as long as their sprites do.
class Atlas {
public:
    Sprite Allocate(int width, int height, PixelRect& region) {
        // This may start a new page, so `m_Page` is read only afterwards. A 30 x 20 picture asks
        // for 38 x 28, lands at (4, 4) on a fresh page and moves `used` on by 40.
        Row& row = RowFor(width + 2 * kMargin, height + 2 * kMargin);
        region = {row.used + kMargin, row.top + kMargin, width, height};
        row.used += Aligned(width + 2 * kMargin);
        const Vec2 corner(region.x, region.y);
        const Vec2 size(width, height);
        return {m_Page, {corner / float(kPageSize), (corner + size) / float(kPageSize)}, size};
    }

private:
    struct Row {
        int top;
        int height;
        int used = 0;
    };

    // Whole cells of 8 keep neighbours apart down to the third mipmap.
    static int Aligned(int pixels) { return (pixels + 7) / 8 * 8; }

    Row& RowFor(int width, int height) {
        height = Aligned(height);
        for (Row& row : m_Rows) {
            // Rows up to half as tall again are accepted, which limits wasted height: for 32, rows
            // of 32 to 48.
            if (row.height >= height && row.height <= height * 3 / 2 && row.used + width <= kPageSize)
                return row;
        }
        const int top = m_Rows.empty() ? 0 : m_Rows.back().top + m_Rows.back().height;
        if (m_Page && top + height <= kPageSize)
            return m_Rows.emplace_back(top, height);
        m_Page = Texture::Blank(kPageSize, kPageSize);
        // The rows describe the old page, so they must go with it.
        m_Rows.clear();
        return m_Rows.emplace_back(0, height);
    }

    TexturePtr m_Page;
    std::vector<Row> m_Rows;
};

// It outlasts a run, as do the caches of sprites that point into it.
Sprite Allocate(int width, int height, PixelRect& region) {
    static Atlas atlas;
    return atlas.Allocate(width, height, region);
}

bool IsShared(int width, int height) { return width <= kLargestShared && height <= kLargestShared; }

} // namespace

Sprite Sprite::Generate(int width, int height, PaintFunction paint, Vec4 border) {
    if (!IsShared(width, height))
        return Whole(Texture::Generate(width, height, std::move(paint)), border);
    PixelRect region;
    Sprite sprite = Allocate(width, height, region);
    sprite.texture->Paint(region, std::move(paint), kMargin);
    sprite.border = border;
    return sprite;
}

Sprite Sprite::FromPixels(int width, int height, std::vector<Rgba> pixels) {
    PixelRect region{0, 0, width, height};
    // `Allocate` overwrites the region with its place on the page; a whole texture keeps the one
    // at (0, 0).
    Sprite sprite = IsShared(width, height) ? Allocate(width, height, region) : Whole(Texture::Blank(width, height));
    sprite.texture->Write(region, std::move(pixels));
    return sprite;
}

Sprite Sprite::Whole(TexturePtr texture, Vec4 border) {
    // Read before the pointer is moved away below.
    const Vec2 size(texture->Width(), texture->Height());
    return {.texture = std::move(texture), .size = size, .border = border};
}

// The border is not carried over.
Sprite Sprite::Part(Rect part) const { return {texture, {UvAt(part.min), UvAt(part.max)}, size * part.Size()}; }

} // namespace tb
