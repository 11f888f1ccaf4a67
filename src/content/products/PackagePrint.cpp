/*
 * Paints the pictures that go on packages, all drawn from the fields of a Package. The public
 * functions choose a size in metres and a paint routine and go through Print, which turns metres
 * into pixels; Icon alone has a fixed size in pixels. The layout is given in fractions of the
 * image, so it follows the size.
 */
#include "content/products/PackagePrint.h"

#include "content/Palette.h"
#include "platform/drawing/Painter.h"

namespace tb::PackagePrint {
namespace {

constexpr float kPixelsPerMetre = 1100; // sharp at arm's length

// Heights on a label, as fractions from its top.
constexpr float kBandTop = 0.07f;
constexpr float kBandBottom = 0.29f;
constexpr float kPictureMiddle = 0.58f;
constexpr float kFootTop = 0.87f;

// The lambda copies the package and the routine, so painting does not depend on the caller's
// objects.
template <class Paint> Sprite Print(const Package& package, Vec2 metres, Paint paint, float sharpness = 1) {
    // Each side is limited on its own: 0.2 m at sharpness 1 gives 220 pixels, while 0.6 m would
    // give 660 and is cut to 512.
    const glm::ivec2 pixels = glm::clamp(metres * kPixelsPerMetre * sharpness, 16.0f, 512.0f);
    return Sprite::Generate(pixels.x, pixels.y, [=](Painter& painter) { paint(painter, package); });
}

// The weights add up to 1, so the brightness runs from 0 for black to 1 for white.
bool IsLight(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.62f; }

Color InkOn(Color ground, const Package& package) {
    if (!IsLight(ground))
        return kWhite;
    // On a light ground the label's own colour serves as ink, darkened, unless it is light too and
    // would not stand out.
    return IsLight(package.label) ? Palette::kInk : package.label.Darker(0.25f);
}

// At 200 pixels tall, the band covers 14 to 58, the thin line below it about 60 to 63, and the
// foot 174 to 200.
void PaintGround(Painter& painter, const Package& package) {
    const auto [width, height] = std::pair(painter.Size().x, painter.Size().y);
    painter.Fill(Brush::Linear({0, 0}, package.label.Lighter(0.1f), {0, height}, package.label.Darker(0.06f)));
    painter.Rectangle({{0, height * kBandTop}, {width, height * kBandBottom}}, package.band);
    painter.Rectangle({{0, height * (kBandBottom + 0.012f)}, {width, height * (kBandBottom + 0.026f)}},
                      package.band.WithAlpha(0.55f));
    painter.Rectangle({{0, height * kFootTop}, {width, height}}, package.band);
}

void PaintRays(Painter& painter, Vec2 middle, float reach, Color color) {
    constexpr int kRays = 12;
    const auto tip = [&](float ray) {
        return middle + Vec2(std::cos(ray * 2 * kPi / kRays), std::sin(ray * 2 * kPi / kRays)) * reach;
    };
    const Brush fading = Brush::Radial(middle, reach, color, color.WithAlpha(0));
    // Each ray is half a step wide, so rays of 15 degrees alternate with gaps of 15.
    for (int ray = 0; ray < kRays; ++ray)
        painter.Polygon({middle, tip(float(ray)), tip(float(ray) + 0.5f)}, fading);
}

void PaintPicture(Painter& painter, const Package& package, Vec2 middle, float radius) {
    // The plate is a pale tint of the label or, if the label is light, of the band, as a tint of a
    // light label would hardly differ from the white rim.
    const Color plate = IsLight(package.label) ? package.band.Lighter(0.72f) : package.label.Lighter(0.85f);
    painter.Circle(middle, radius, kWhite).Circle(middle, radius * 0.92f, plate);
    painter.Emoji(package.picture, middle, radius * 1.55f);
}

void PaintBrand(Painter& painter, const Package& package, Vec2 middle, Vec2 room) {
    painter.Text(package.brand, middle, {.size = room.y, .color = InkOn(package.band, package), .maxWidth = room.x});
}

/// In the middle of the painting, `width` pixels wide.
void PaintFace(Painter& painter, const Package& package, float width) {
    const float x = painter.Size().x / 2;
    const float height = painter.Size().y;
    const Vec2 middle(x, height * kPictureMiddle);
    // The height limit keeps the disc between band and foot: 0.58 plus or minus 0.25 is 0.33 to
    // 0.83. In narrow images the width decides.
    const float radius = std::min(width * 0.43f, height * 0.25f);
    PaintRays(painter, middle, radius * 2.1f, kWhite.WithAlpha(0.55f));
    PaintPicture(painter, package, middle, radius);
    PaintBrand(painter, package, {x, height * (kBandTop + kBandBottom) / 2}, {width * 0.92f, height * 0.16f});
    painter.Text(package.contents, {x, height * (kFootTop + 1) / 2},
                 {.size = height * 0.085f, .color = InkOn(package.band, package), .maxWidth = width * 0.8f});
}

void PaintCover(Painter& painter, const Package& package) {
    const Vec2 size = painter.Size();
    painter.Fill(Brush::Radial(size * Vec2(0.5f, 0.42f), size.y * 0.6f, package.label.Lighter(0.25f), package.label));
    painter.Rectangle({{0, 0}, {size.x * 0.06f, size.y}}, package.label.Darker(0.25f));
    painter.Frame({size * Vec2(0.12f, 0.05f), size * Vec2(0.94f, 0.95f)}, 6, 3, package.band);
    painter.Emoji(package.picture, size * Vec2(0.53f, 0.4f), size.x * 0.6f);
    painter.Line(size * Vec2(0.36f, 0.71f), size * Vec2(0.7f, 0.71f), 2, package.band);
    painter.Text(package.brand, size * Vec2(0.53f, 0.81f),
                 {.size = size.y * 0.11f, .color = package.band, .maxWidth = size.x * 0.72f});
}

void PaintSmallPrint(Painter& painter, const Package& package, float left, float right) {
    const float height = painter.Size().y;
    painter.RoundedRect({{left, height * 0.38f}, {right, height * 0.81f}}, 3, kWhite.WithAlpha(0.9f));
    const auto across = [&](float fraction) { return Lerp(left, right, 0.14f + 0.72f * fraction); };
    for (int line = 0; line < 4; ++line) {
        const float y = height * (0.43f + 0.05f * float(line));
        painter.Line({across(0), y}, {across(line % 2 ? 0.7f : 1), y}, height * 0.014f, Palette::kSteel);
    }
    constexpr int kBars = 9;
    for (int bar = 0; bar < kBars; ++bar) {
        // Bit 1 of a brand letter picks a thin bar of 0.3 or a thick one of 0.8: A (65) gives 0.3,
        // B (66) gives 0.8. Short brands repeat, and the test for an empty one avoids a remainder
        // by zero. No bar fills its slot, so gaps remain.
        const float thickness =
            package.brand.empty() ? 0.5f : 0.3f + 0.25f * float(package.brand[bar % package.brand.size()] & 2);
        painter.Rectangle(
            {{across(float(bar) / kBars), height * 0.65f}, {across((float(bar) + thickness) / kBars), height * 0.77f}},
            Palette::kInk);
    }
}

void PaintSkin(Painter& painter, const Package& package) {
    const Vec2 size = painter.Size();
    painter.Fill(Brush::Linear({0, 0}, package.body.Mix(Palette::kSun, 0.22f), {0, size.y}, package.body.Darker(0.2f)));
    if (package.shape == Package::Shape::Melon) {
        painter.Shade([&](Vec2 at) {
            // The 22 half-waves are 11 whole ones, so the stripes meet where the two ends of the
            // skin join. The wobble depends on the height alone and does not disturb this.
            const float stripe = std::sin(at.x / size.x * 22 * kPi + std::sin(at.y * 0.35f) * 0.6f);
            return package.body.Darker(0.55f).WithAlpha(Clamp01(stripe * 3));
        });
    }
    const Vec2 middle = size * Vec2(0.5f, 0.4f);
    const float radius = size.y * 0.17f;
    painter.Circle(middle, radius, package.band).Circle(middle, radius * 0.9f, package.label);
    painter.Emoji(package.picture, middle - Vec2(0, radius * 0.25f), radius * 0.95f);
    painter.Text(package.brand, middle + Vec2(0, radius * 0.45f),
                 {.size = radius * 0.42f, .color = package.band, .maxWidth = radius * 1.4f});
}

} // namespace

Sprite Front(const Package& package, Vec2 size) {
    if (package.shape == Package::Shape::Book)
        return Print(package, size, PaintCover);
    return Print(package, size, [](Painter& painter, const Package& printed) {
        PaintGround(painter, printed);
        PaintFace(painter, printed, painter.Size().x);
    });
}

Sprite Side(const Package& package, Vec2 size) {
    const auto paint = [](Painter& painter, const Package& printed) {
        PaintGround(painter, printed);
        PaintSmallPrint(painter, printed, painter.Size().x * 0.16f, painter.Size().x * 0.84f);
    };
    return Print(package, size, paint, 0.5f);
}

Sprite Strip(const Package& package, Vec2 size) {
    return Print(package, size, [](Painter& painter, const Package& printed) {
        const auto [width, height] = std::pair(painter.Size().x, painter.Size().y);
        // The picture takes the left end, at most 30% of the width, and the brand is centred in
        // the rest. At 200 by 60 the picture's part is 60 wide and the brand's middle is at 130.
        const float picture = std::min(height, width * 0.3f);
        painter.Fill(printed.band).Rectangle({{0, 0}, {picture, height}}, printed.label);
        painter.Emoji(printed.picture, {picture / 2, height / 2}, picture * 0.8f);
        PaintBrand(painter, printed, {(width + picture) / 2, height / 2}, {(width - picture) * 0.86f, height * 0.55f});
    });
}

Sprite Sleeve(const Package& package, float diameter, float height) {
    const auto paint = [](Painter& painter, const Package& printed) {
        const float around = painter.Size().x;
        PaintGround(painter, printed);
        PaintFace(painter, printed, around * 0.3f); // any wider, and the brand would turn out of sight
        PaintSmallPrint(painter, printed, around * 0.05f, around * 0.19f);
    };
    return Print(package, {diameter * kPi, height}, paint, 1.2f);
}

Sprite Lid(const Package& package) {
    return Print(package, Vec2(package.size.x), [](Painter& painter, const Package& printed) {
        painter.Fill(printed.band);
        PaintPicture(painter, printed, painter.Size() / 2.0f, painter.Size().x * 0.36f);
    });
}

// The skin follows a bulging outline from base to crown, so its height is taken as half a circle's
// length, pi / 2 times the package's.
Sprite Skin(const Package& package) {
    return Print(package, Vec2(package.size.x * kPi, package.size.y * kPi / 2), PaintSkin);
}

Sprite Icon(const Package& package) {
    return Sprite::Generate(128, 128, [package](Painter& painter) {
        painter.RoundedRect(painter.Area(), 24, package.band);
        // The inset of 6 pixels leaves the band colour as a rim. A dark label is lightened more
        // than a light one, so that the tile is pale under the picture.
        painter.RoundedRect({{6, 6}, {122, 122}}, 19, package.label.Lighter(IsLight(package.label) ? 0.45f : 0.8f));
        painter.Emoji(package.picture, {64, 64}, 92);
    });
}

} // namespace tb::PackagePrint
