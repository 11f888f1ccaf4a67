/*
 * Draws shapes as signed distances. Each shape hands Cover its bounds and a distance function;
 * Cover turns distance into coverage, asks the Brush for a colour and passes both to Blend. Shade,
 * Picture and Blit have a colour for each pixel already and call Blend directly. The pixels stay
 * premultiplied throughout, and what is drawn later lies over what came before.
 */
#include "platform/drawing/Painter.h"

namespace tb {
namespace {

Rect Around(Vec2 center, Vec2 reach) { return {center - reach, center + reach}; }

// Distances are signed: negative inside the shape.
float ToRoundedRect(Vec2 point, Rect rect, float radius) {
    const Vec2 half = rect.Size() * 0.5f;
    // A radius beyond half the shorter side would turn the shape inside out, so it stops there and
    // gives a capsule.
    radius = std::min({radius, half.x, half.y});
    // Measured from the rectangle shrunk by the radius. For a 20 by 10 one with radius 4, a point
    // 12 right of the centre is 6 beyond in x and -1 in y, so the result is 6 - 4 = 2 outside.
    const Vec2 beyond = glm::abs(point - rect.Center()) - half + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float ToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The floor on the squared length makes a segment without length act as a point.
    return glm::distance(point,
                         from + along * Clamp01(glm::dot(point - from, along) / std::max(SquaredLength(along), 1e-9f)));
}

float ToPolygon(Vec2 point, const std::vector<Vec2>& corners) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        nearest = std::min(nearest, ToSegment(point, from, to));
        // Each edge crossed to the right of the point flips the side, so an odd number of
        // crossings means inside. The uneven comparison counts a shared corner once and rules out
        // level edges. There must be at least one corner.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside ? -nearest : nearest;
}

/// The straight-alpha average of a region of premultiplied pixels.
Color Average(const Painter& picture, Rect region) {
    Vec4 sum;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(region.min)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(region.max)), glm::ivec2(picture.Size()));
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            // The part of this pixel within the region is its weight: a region starting at 3.25
            // takes 0.75 of column 3.
            const Vec2 overlap = glm::min(region.max, Vec2(x + 1, y + 1)) - glm::max(region.min, Vec2(x, y));
            const Rgba pixel = picture.Pixels()[y * picture.Width() + x];
            sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (overlap.x * overlap.y);
        }
    }
    if (sum.a <= 0)
        return kClear;
    // Colour is divided by the summed alpha, but alpha by the whole region, so parts outside the
    // picture count as clear. An opaque red pixel beside a clear one gives full red at alpha 0.5.
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (255 * region.Size().x * region.Size().y)};
}

} // namespace

Brush Brush::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    Brush brush = Radial(from, 0, fromColor, toColor);
    brush.m_Kind = Kind::Linear;
    brush.m_Reach = to - from;
    return brush;
}

Brush Brush::Radial(Vec2 center, float radius, Color inner, Color outer) {
    Brush brush(inner);
    brush.m_Kind = Kind::Radial;
    brush.m_To = outer;
    brush.m_Origin = center;
    brush.m_Reach = {radius, 0};
    return brush;
}

Color Brush::At(Vec2 point) const {
    if (m_Kind == Kind::Plain)
        return m_From;
    const Vec2 offset = point - m_Origin;
    // Both kinds are scaled by the length of m_Reach to match its square below: 5 pixels out of a
    // radius of 10 is 50 of 100, halfway.
    const float reached = m_Kind == Kind::Linear ? glm::dot(offset, m_Reach) : glm::length(offset) * m_Reach.x;
    return m_From.Mix(m_To, InverseLerp(0, SquaredLength(m_Reach), reached));
}

Painter::Painter(int width, int height)
    : m_Width(width), m_Height(height), m_Pixels(std::size_t(width) * std::size_t(height)) {}

void Painter::Blend(int x, int y, Color color, float coverage) {
    // Does no bounds check, so callers clip first. Mixing towards the colour at full alpha keeps
    // the result premultiplied: half-covered red over clear stores 0.5 red and 0.5 alpha.
    const float alpha = color.a * coverage;
    Rgba& pixel = m_Pixels[y * m_Width + x];
    if (alpha >= 1)
        pixel = color;
    else if (alpha > 0)
        pixel = pixel.ToColor().Mix(color.WithAlpha(1), alpha);
}

template <class Distance> Painter& Painter::Cover(Rect bounds, const Brush& brush, float blur, Distance distance) {
    // Keeps the division below finite; a blur of 0 gives a hard edge.
    blur = std::max(blur, 0.01f);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(bounds.min - blur / 2)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(bounds.max + blur / 2)), glm::ivec2(m_Width, m_Height));
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            // Half covered on the edge itself, full at half the blur inside and none at half the
            // blur outside. With a blur of 4, one pixel outside gets 0.25.
            const float coverage = Clamp01(0.5f - distance(point) / blur);
            if (coverage > 0)
                Blend(x, y, brush.At(point), blur > 1 ? glm::smoothstep(0.0f, 1.0f, coverage) : coverage);
        }
    }
    return *this;
}

Painter& Painter::Fill(const Brush& brush) {
    return Cover(Area(), brush, 1, [](Vec2) { return -1.0f; });
}

Painter& Painter::Rectangle(Rect rect, const Brush& brush) { return RoundedRect(rect, 0, brush); }

Painter& Painter::RoundedRect(Rect rect, float radius, const Brush& brush, float blur) {
    return Cover(rect, brush, blur, [&](Vec2 point) { return ToRoundedRect(point, rect, radius); });
}

Painter& Painter::Frame(Rect rect, float radius, float width, const Brush& brush) {
    // Folds the distance about the middle of the line. With a width of 4, distances 0 and -4 both
    // become 0, the two edges, and -2 becomes -2.
    return Cover(rect, brush, 1,
                 [&](Vec2 point) { return std::abs(ToRoundedRect(point, rect, radius) + width / 2) - width / 2; });
}

Painter& Painter::Circle(Vec2 center, float radius, const Brush& brush, float blur) {
    return RoundedRect(Around(center, Vec2(radius)), radius, brush, blur);
}

Painter& Painter::Ring(Vec2 center, float radius, float width, const Brush& brush) {
    // The radius runs to the middle of the line, while Frame draws inwards from its edge: radius
    // 10 and width 4 cover 8 to 12.
    return Frame(Around(center, Vec2(radius + width / 2)), radius + width / 2, width, brush);
}

Painter& Painter::Ellipse(Vec2 center, Vec2 radii, const Brush& brush, float degrees) {
    const Vec2 across(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    radii = glm::max(radii, 0.01f);
    // The larger radius both ways makes room for any rotation.
    return Cover(Around(center, Vec2(std::max(radii.x, radii.y))), brush, 1, [&](Vec2 point) {
        const Vec2 offset = point - center;
        // Turns the offset into the ellipse's own axes and scales it so that the outline is the
        // unit circle.
        const Vec2 unit = Vec2(glm::dot(offset, across), offset.y * across.x - offset.x * across.y) / radii;
        const float reach = glm::length(unit);
        // An estimate of the distance, good near the outline: with radii 10 and 5, a point 12
        // along the first axis gives 1.2 * 0.2 / 0.12 = 2. The centre would divide zero by zero.
        return reach < 1e-4f ? -1 : reach * (reach - 1) / glm::length(unit / radii);
    });
}

Painter& Painter::Polygon(const std::vector<Vec2>& corners, const Brush& brush) {
    if (corners.size() < 3)
        return *this;
    Rect bounds{corners[0], corners[0]};
    for (const Vec2& corner : corners)
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return Cover(bounds, brush, 1, [&](Vec2 point) { return ToPolygon(point, corners); });
}

Painter& Painter::Line(Vec2 from, Vec2 to, float width, const Brush& brush) {
    const Rect bounds{glm::min(from, to) - width / 2, glm::max(from, to) + width / 2};
    // Taking half the width off a distance to a segment is what rounds the ends.
    return Cover(bounds, brush, 1, [&](Vec2 point) { return ToSegment(point, from, to) - width / 2; });
}

Painter& Painter::Shade(const std::function<Color(Vec2)>& shader) {
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x)
            Blend(x, y, shader(Vec2(x, y) + 0.5f), 1);
    }
    return *this;
}

Painter& Painter::Picture(Rect rect, const Painter& picture, Color tint) {
    if (rect.Size().x <= 0 || rect.Size().y <= 0)
        return *this;
    const Vec2 scale = picture.Size() / rect.Size();
    // Shrinking to a third averages 3 source pixels each way; enlarging still averages one pixel's
    // width, which blends neighbours smoothly.
    const Vec2 reach = glm::max(scale, 1.0f) * 0.5f;
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(rect.min)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(rect.max)), glm::ivec2(m_Width, m_Height));
    for (int y = first.y; y < last.y; ++y) {
        for (int x = first.x; x < last.x; ++x)
            Blend(x, y, Average(picture, Around((Vec2(x, y) + 0.5f - rect.min) * scale, reach)) * tint, 1);
    }
    return *this;
}

Painter& Painter::Blit(PixelRect region, std::span<const Rgba> pixels, Color tint) {
    for (int y = std::max(region.y, 0); y < std::min(region.y + region.height, m_Height); ++y) {
        // The source index counts from the region's own corner, so a region at x = -3 starts with
        // its fourth column.
        for (int x = std::max(region.x, 0); x < std::min(region.x + region.width, m_Width); ++x)
            Blend(x, y, pixels[(y - region.y) * region.width + x - region.x].ToColor() * tint, 1);
    }
    return *this;
}

} // namespace tb
