#pragma once

#include "platform/drawing/Sprite.h"

#include <string_view>

namespace tb {

/// What a shape is filled with. A colour converts to one.
class Brush {
public:
    Brush(Color color) : m_From(color), m_To(color) {}

    static Brush Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
    static Brush Radial(Vec2 center, float radius, Color inner, Color outer);

    Color At(Vec2 point) const;

private:
    enum class Kind { Plain, Linear, Radial };

    Kind m_Kind = Kind::Plain;
    Color m_From;
    Color m_To;
    Vec2 m_Origin;
    Vec2 m_Reach;
};

struct Lettering {
    float size = 32; // pixels to the em
    Color color = kBlack;
    bool bold = true;
    float maxWidth = 0; // shrinks the line to fit; 0 never does
    float align = 0.5f; // which point of the line is at the position: 0 its left end, 1 its right
};

/// An anti-aliased raster for making textures. Pixels count from the top left; it starts transparent.
class Painter {
public:
    Painter(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vec2 Size() const { return Vec2(m_Width, m_Height); }
    Rect Area() const { return {{0, 0}, Size()}; }

    Painter& Fill(const Brush& brush);
    Painter& Rectangle(Rect rect, const Brush& brush);
    /// `blur` is the width of the edge in pixels: widen it for a shadow or a glow.
    Painter& RoundedRect(Rect rect, float radius, const Brush& brush, float blur = 1);
    /// A line of that width just inside the rectangle.
    Painter& Frame(Rect rect, float radius, float width, const Brush& brush);
    Painter& Circle(Vec2 center, float radius, const Brush& brush, float blur = 1);
    Painter& Ring(Vec2 center, float radius, float width, const Brush& brush);
    Painter& Ellipse(Vec2 center, Vec2 radii, const Brush& brush, float degrees = 0);
    /// May be concave.
    Painter& Polygon(const std::vector<Vec2>& corners, const Brush& brush);
    /// With round ends.
    Painter& Line(Vec2 from, Vec2 to, float width, const Brush& brush);
    /// Lays the colour of `shader(pixel centre)` over every pixel.
    Painter& Shade(const std::function<Color(Vec2)>& shader);
    /// Another painting, scaled into the rectangle.
    Painter& Picture(Rect rect, const Painter& picture, Color tint = kWhite);
    /// Rows of straight-alpha pixels, one to one.
    Painter& Blit(PixelRect region, std::span<const Rgba> pixels, Color tint = kWhite);

    /// One line, centred vertically on `at`. Emoji in it keep their own colours.
    Painter& Text(std::string_view text, Vec2 at, const Lettering& lettering);
    Painter& Emoji(std::string_view emoji, Vec2 center, float size);
    /// By its name in the icon font, such as "shopping_cart".
    Painter& Icon(std::string_view name, Vec2 center, float size, Color color);

    /// Rows of premultiplied pixels.
    std::span<const Rgba> Pixels() const { return m_Pixels; }

private:
    template <class Distance> Painter& Cover(Rect bounds, const Brush& brush, float blur, Distance distance);
    void Blend(int x, int y, Color color, float coverage);

    int m_Width;
    int m_Height;
    std::vector<Rgba> m_Pixels;
};

} // namespace tb
