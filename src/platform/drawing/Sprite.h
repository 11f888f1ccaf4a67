#pragma once

#include "platform/core/Math.h"
#include "platform/drawing/Texture.h"

namespace tb {

/// A region of a texture. A value: copy it freely. The default one is empty, and draws as plain white.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    Vec2 size;   // pixels
    Vec4 border; // pixels that do not stretch when sliced: left, top, right, bottom

    /// Up to 512 pixels a side it goes in the shared atlas, so that it batches with the others. Atlas space is not
    /// given back: make each picture once and keep it.
    static Sprite Generate(int width, int height, PaintFunction paint, Vec4 border = {});
    /// The same, from rows of straight-alpha pixels, with a transparent surround: for glyphs.
    static Sprite FromPixels(int width, int height, std::vector<Rgba> pixels);
    static Sprite Whole(TexturePtr texture, Vec4 border = {});

    /// A part of this one; `part` is in 0..1 from its top left.
    Sprite Part(Rect part) const;
    /// The texture coordinate of a point in 0..1 from its top left.
    Vec2 UvAt(Vec2 point) const { return uv.min + uv.Size() * point; }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

} // namespace tb
