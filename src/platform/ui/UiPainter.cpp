/*
 * Turns the shapes that UI elements paint into textured polygons in a canvas mesh. `PaintAll`
 * takes the rectangles in the order given, drops those for which `Reach` finds nothing and lets
 * their elements paint. Rounded shapes become sliced sprites, and slices, pictures and glyphs all
 * end in `Quad`, which tones the colour, maps the corners to the canvas and cuts them to the
 * wedge. Placement must be up to date beforehand, since only the last one is read.
 */
#include "platform/ui/UiPainter.h"

#include "platform/drawing/Painter.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/UiElement.h"

#include <map>

namespace tb {
namespace {

constexpr float kOverhang = 48; // how far shadows and letters may reach beyond their rectangle
constexpr float kWorldPixelsPerUnit = 2;
constexpr float kLargestCorner = 96; // pixels; a larger one is stretched
constexpr int kLargestExactEm = 48;
constexpr int kLargestPhasedEm = 26;

/// A white rounded square to be sliced. Its picture reaches `Margin(blur)` beyond the shape.
int Margin(int blur) { return blur / 2 + 1; }

// Draws each combination once and keeps it; references into a map stay valid as it grows. With a
// radius of 8 and neither line nor blur, the border is 1 + 8 = 9 and the picture 20 pixels square,
// which leaves a middle of 2 to stretch.
const Sprite& RoundedSprite(int radius, int line, int blur) {
    static std::map<std::array<int, 3>, Sprite> sprites;
    Sprite& sprite = sprites[{radius, line, blur}];
    if (sprite)
        return sprite;
    const int border = Margin(blur) + std::max({radius, line, blur / 2});
    const auto paint = [=](Painter& painter) {
        const Rect shape = Grown(painter.Area(), -float(Margin(blur)));
        if (line > 0)
            painter.Frame(shape, float(radius), float(line), kWhite);
        else
            painter.RoundedRect(shape, float(radius), kWhite, float(std::max(blur, 1)));
    };
    return sprite = Sprite::Generate(2 * border + 2, 2 * border + 2, paint, Vec4(float(border)));
}

/// A few sizes serve all text that is stretched anyway, which spares the atlas.
int CoarseEm(float pixels) { return pixels <= 52 ? 48 : pixels <= 72 ? 64 : pixels <= 110 ? 96 : 160; }

// A convex outline gains at most one corner with each cut, so a quad cut twice has at most six.
struct Polygon {
    std::array<CanvasVertex, 8> corners;
    std::size_t count = 0;
};

/// Keeps what lies on the side of the line through `center` that `normal` points to.
Polygon Cut(std::span<const CanvasVertex> corners, Vec2 center, Vec2 normal) {
    Polygon kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CanvasVertex& from = corners[i];
        const CanvasVertex& to = corners[(i + 1) % corners.size()];
        const float fromDepth = glm::dot(from.position - center, normal);
        const float toDepth = glm::dot(to.position - center, normal);
        // A corner right on the line is kept here, and since its product below is 0, no second
        // point is added in the same place.
        if (fromDepth >= 0)
            kept.corners[kept.count++] = from;
        if (fromDepth * toDepth < 0) {
            // Depths of 3 and -1 cross at 3 / 4 of the way. The colour needs no blending, as
            // `Quad` gives all corners the same one.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color};
        }
    }
    return kept;
}

} // namespace

void UiPainter::PaintAll(std::span<UiRect* const> rects, CanvasMesh& mesh, Medium medium) {
    for (UiRect* rect : rects) {
        if (!Reach(*rect))
            continue;
        mesh.SetClip(rect->LastPlacement().clip);
        for (UiElement* element : rect->Elements()) {
            // A new painter for each element, so that a wedge set by one doesn't cut the next.
            UiPainter painter(*rect, mesh, medium);
            element->Paint(painter);
        }
    }
}

std::optional<Rect> UiPainter::Reach(const UiRect& rect) {
    const Placement& placement = rect.LastPlacement();
    const Rect around = placement.toCanvas.Around(Grown(rect.Surface(), kOverhang));
    const Rect reach = Intersection(around, placement.clip.value_or(around));
    return placement.alpha > 0 && HasArea(reach) ? std::optional(reach) : std::nullopt;
}

// The axes are compared exactly, so the slightest roll or scaling turns pixel snapping off. The
// painter holds references: the rectangle and the mesh must outlive it.
UiPainter::UiPainter(const UiRect& rect, CanvasMesh& mesh, Medium medium)
    : m_Rect(rect), m_Placement(rect.LastPlacement()), m_Mesh(mesh), m_Medium(medium),
      m_OnPixels(medium.onScreen && m_Placement.toCanvas.x == Vec2(medium.unit, 0) &&
                 m_Placement.toCanvas.y == Vec2(0, medium.unit)) {}

Color UiPainter::Toned(Color color) const {
    // The colour is pulled towards its own brightness, 0.3 for pure red, and then towards a pale
    // tone. Both targets carry its alpha, so only the inherited alpha fades it.
    if (m_Placement.look == ControlLook::Disabled) {
        const float grey = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
        color = color.Mix({grey, grey, grey, color.a}, 0.85f).Mix(Color::Hex(0xE4E8EB, color.a), 0.45f);
    }
    return color.WithAlpha(color.a * m_Placement.alpha);
}

void UiPainter::Quad(const TexturePtr& texture, Rect area, Rect uv, Color color, bool snaps) {
    if (color.a <= 0 || !HasArea(area) || m_Wedge <= 0)
        return;
    const Rgba packed = Toned(color);
    std::array<CanvasVertex, 4> corners{{{area.min, uv.min, packed},
                                         {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, packed},
                                         {area.max, uv.max, packed},
                                         {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, packed}}};
    for (CanvasVertex& corner : corners) {
        corner.position = m_Placement.toCanvas * corner.position;
        // 10.495 and 10.5 both become 11, where plain rounding would part them. Neighbouring
        // slices share their edges and so meet without a gap.
        if (snaps)
            corner.position = glm::floor(corner.position + 0.51f); // halves, being common, must all go one way
    }
    if (m_Wedge >= 1)
        return m_Mesh.AddPolygon(texture, corners);
    // Two cuts can't leave more than half a turn, so a larger wedge is painted in two parts: 0.75
    // becomes 0 to 0.5 and 0.5 to 0.75.
    Wedge(texture, corners, 0, std::min(m_Wedge, 0.5f));
    if (m_Wedge > 0.5f)
        Wedge(texture, corners, 0.5f, m_Wedge);
}

// `clockwise` gives the normal of the ray at that turn. For 0 to 0.25, (1, 0) keeps the right half
// and then (0, -1) the upper one, which leaves the top right quarter. The centre is the
// rectangle's, not the quad's, so that all quads of a shape are cut along the same rays.
void UiPainter::Wedge(const TexturePtr& texture, std::span<const CanvasVertex> corners, float from, float to) {
    const auto clockwise = [](float turns) { return Vec2(std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)); };
    const Vec2 center = m_Placement.toCanvas * (Size() * 0.5f);
    const Polygon half = Cut(corners, center, clockwise(from));
    const Polygon wedge = Cut({half.corners.data(), half.count}, center, -clockwise(to));
    m_Mesh.AddPolygon(texture, {wedge.corners.data(), wedge.count});
}

void UiPainter::Picture(const Sprite& sprite, Rect area, Color tint) {
    Quad(sprite.texture, area, sprite.uv, tint, m_OnPixels);
}

void UiPainter::Sliced(const Sprite& sprite, Rect area, Color tint, float scale) {
    const Vec2 before(sprite.border.x, sprite.border.y);
    const Vec2 after(sprite.border.z, sprite.border.w);
    // Borders shrink when the area can't hold them: 9 + 9 pixels at scale 1 in a width of 12 give
    // 12 / 18, so each takes 6 and the middle column is left empty. The 1 prevents a division by
    // zero for a sprite without borders.
    const Vec2 fitted = glm::min(Vec2(scale), area.Size() / glm::max(before + after, Vec2(1)));
    const std::array edges{area.min, area.min + before * fitted, area.max - after * fitted, area.max};
    const std::array uvs{sprite.uv.min, sprite.UvAt(before / sprite.size), sprite.UvAt(1.0f - after / sprite.size),
                         sprite.uv.max};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            Quad(sprite.texture, cell(edges, x, y), cell(uvs, x, y), tint, m_OnPixels);
    }
}

void UiPainter::Rounded(Rect area, float radius, Color color, Edge edge) {
    if (color.a <= 0 || !HasArea(area))
        return;
    radius = std::min({radius, area.Size().x / 2, area.Size().y / 2});
    if (radius <= 0 && edge.line <= 0 && edge.blur <= 0)
        return Quad(nullptr, area, {}, color, m_OnPixels);

    float density = m_Medium.onScreen ? m_Medium.unit : kWorldPixelsPerUnit;
    // One of the three is above zero, or the plain case would have returned. A radius of 60 at 2
    // pixels to the unit would need 120, so the density drops to 96 / 60 = 1.6.
    density = std::min(density, kLargestCorner / std::max({radius, edge.blur, edge.line}));
    const int line = edge.line > 0 ? std::max(RoundToInt(edge.line * density), 1) : 0;
    const int blur = RoundToInt(edge.blur * density);
    // The small addition keeps a radius of 7.999 pixels from being cut to 7. The area grows by the
    // picture's margin, so that the shape's own edge lands on the edge asked for.
    Sliced(RoundedSprite(int(radius * density + 0.01f), line, blur), Grown(area, float(Margin(blur)) / density), color,
           1 / density);
}

void UiPainter::Glyph(FontFace face, std::uint32_t id, Vec2 pen, float em, Color color) {
    constexpr float kWorldPixelsPerMetre = 700;
    const float pixels = em * m_Medium.unit * (m_Medium.onScreen ? 1 : kWorldPixelsPerMetre);
    const bool small = m_Medium.onScreen && pixels <= kLargestExactEm;
    const int drawnEm = small ? std::max(RoundToInt(pixels), 1) : CoarseEm(pixels);
    float scale = em / float(drawnEm);
    int phase = 0;
    // The pen is snapped in canvas pixels and then taken back, because `Quad` transforms it again.
    // If `kGlyphPhases` were 4, x = 10.3 would become 10.25, which is pixel 10 and phase 1. The
    // new scale lets one picture pixel cover exactly one of the screen, even where the em was
    // rounded.
    if (small && m_OnPixels) {
        const float phases = drawnEm <= kLargestPhasedEm ? kGlyphPhases : 1;
        const Vec2 exact = m_Placement.toCanvas * pen;
        const float x = std::round(exact.x * phases) / phases;
        phase = int((x - std::floor(x)) * kGlyphPhases);
        pen = m_Placement.toCanvas.Undo({std::floor(x), std::round(exact.y)});
        scale = 1 / m_Medium.unit;
    }

    const GlyphPicture& picture = PictureOfGlyph(face, id, drawnEm, phase);
    if (!picture.sprite)
        return;
    // With a pixel of its clear surround, a stretched glyph keeps its soft edge.
    const Rect own = Grown({Vec2(0), picture.sprite.size}, 1);
    const Rect uv{picture.sprite.UvAt(own.min / picture.sprite.size),
                  picture.sprite.UvAt(own.max / picture.sprite.size)};
    Quad(picture.sprite.texture, {pen + (picture.corner + own.min) * scale, pen + (picture.corner + own.max) * scale},
         uv, face == FontFace::Emoji ? kWhite.WithAlpha(color.a) : color, false);
}

} // namespace tb
