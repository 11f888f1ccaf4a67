/*
 * Paints the signs as sprites and hangs them on walls as shallow framed boxes. A sign function
 * paints its sprites on its first call and keeps them in a local static, so later calls reuse the
 * same pictures. The paint functions work in sprite pixels, while the sizes given to AddFramed are
 * in world units of the same proportions, so the two must change together. The frieze has no
 * frames and spaces its discs along the wall itself.
 */
#include "content/Palette.h"
#include "content/store/StoreParts.h"
#include "platform/drawing/Painter.h"

#include <array>

// The signs carry pictures and the store's name only, so that they read in any language.
namespace tb {
namespace {

using namespace Palette;

struct PosterDesign {
    Color color;
    const char* emoji;
};

constexpr std::array kPosters{PosterDesign{kCoral, "🍓"}, PosterDesign{kSky, "🥛"}, PosterDesign{kOrange, "🥐"},
                              PosterDesign{kLeaf, "🥕"}};
constexpr std::array kFriezePictures{"🍎", "🥖", "🧀", "🥦", "🍋", "☕", "🍇", "🍪"};

// The name is drawn twice, first in the dark colour and shifted by 4 and 5 pixels, then in cream,
// so the first copy shows as a drop shadow. The order matters.
void PaintName(Painter& painter) {
    const Vec2 size = painter.Size();
    painter.Fill(Brush::Linear({0, 0}, kTeal, {0, size.y}, kTeal.Darker(0.16f)))
        .Frame({{10, 10}, size - 10.0f}, 16, 4, kCream)
        .Circle({142, size.y / 2}, 62, kSun)
        .Icon("shopping_basket", {142, size.y / 2 - 3}, 88, kDeepTeal)
        .Text("Tillbrook", {594, size.y / 2 + 5}, {.size = 156, .color = kDeepTeal, .maxWidth = 720})
        .Text("Tillbrook", {590, size.y / 2}, {.size = 156, .color = kCream, .maxWidth = 720});
}

void PaintPoster(Painter& painter, const PosterDesign& design) {
    const Vec2 middle(96, 104);
    painter.Fill(design.color);
    // Rays start 30 degrees apart and are 15 wide: ray 0 fills 0 to 15, ray 1 fills 30 to 45.
    // Their length of 240 passes the farthest corner of a 192 by 256 sprite, about 180 from the
    // middle.
    for (int ray = 0; ray < 12; ++ray) {
        const auto tip = [&](float turn) { return middle + Vec2(std::cos(turn), std::sin(turn)) * 240.0f; };
        painter.Polygon({middle, tip(float(ray) * kPi / 6), tip((float(ray) + 0.5f) * kPi / 6)},
                        kWhite.WithAlpha(0.14f));
    }
    painter.Circle(middle, 68, kCream)
        .Emoji(design.emoji, middle, 100)
        .Rectangle({{0, 204}, painter.Size()}, kDeepTeal)
        .Text("Tillbrook", {96, 230}, {.size = 30, .color = kCream});
}

void PaintGrowthNotice(Painter& painter) {
    painter.Fill(kSun);
    for (float x = -32; x < painter.Size().x; x += 32) {
        for (const float y : {0.0f, painter.Size().y - 20})
            painter.Polygon({{x + 16, y}, {x + 32, y}, {x + 16, y + 20}, {x, y + 20}}, kInk);
    }
    painter.Icon("construction", {78, 80}, 84, kInk).Icon("open_in_full", {178, 80}, 72, kInk);
}

// The box is centred at half its depth, so its back lies on the placement, and it reaches 0.75 of
// the depth past the picture on each side. The picture floats 4 mm before it, as two faces in one
// plane would flicker.
void AddFramed(MeshKit& kit, const PartPose& at, Vec2 size, float depth, Color frame, const Finish& picture) {
    kit.Push(at)
        .BevelBox({0, 0, depth / 2}, {size + depth * 1.5f, depth}, depth / 4, frame)
        .Quad({0, 0, depth + 0.004f}, size, picture)
        .Pop();
}

} // namespace

void AddNameBoard(MeshKit& kit, const PartPose& at, float width) {
    static const Sprite name = Sprite::Generate(1024, 192, PaintName);
    AddFramed(kit, at, name.size * (width / name.size.x), width * 0.02f, kDeepTeal, Finish(name).Glowing(0.8f));
}

void AddPoster(MeshKit& kit, const PartPose& at, int design) {
    static const std::vector<Sprite> posters = [] {
        std::vector<Sprite> sprites;
        for (const PosterDesign& poster : kPosters)
            sprites.push_back(Sprite::Generate(192, 256, [poster](Painter& painter) { PaintPoster(painter, poster); }));
        return sprites;
    }();
    // The remainder wraps larger design numbers: 5 gives the second poster.
    AddFramed(kit, at, {0.72f, 0.96f}, 0.018f, kPaper, posters[std::size_t(design) % posters.size()]);
}

void AddGrowthNotice(MeshKit& kit, const PartPose& at) {
    static const Sprite notice = Sprite::Generate(256, 160, PaintGrowthNotice);
    AddFramed(kit, at, {0.64f, 0.4f}, 0.014f, kInk, notice);
}

void AddStoragePlate(MeshKit& kit, const PartPose& at) {
    static const Sprite plate = Sprite::Generate(256, 96, [](Painter& painter) {
        painter.Fill(kCream).Emoji("📦", {128, 48}, 76);
        for (const float x : {48.0f, 208.0f})
            painter.Icon("keyboard_double_arrow_down", {x, 48}, 56, kDeepTeal);
    });
    AddFramed(kit, at, {0.96f, 0.36f}, 0.03f, kDeepTeal, plate);
}

void AddFrieze(MeshKit& kit, const Wall& wall, float side) {
    constexpr float kSpacing = 2; // metres
    static const std::vector<Sprite> pictures = [] {
        std::vector<Sprite> sprites;
        for (const char* emoji : kFriezePictures)
            sprites.push_back(Sprite::Generate(128, 128, [emoji](Painter& painter) {
                painter.Fill(kSun).Circle({64, 64}, 56, kPaper).Emoji(emoji, {64, 64}, 76);
            }));
        return sprites;
    }();
    // The discs follow a grid fixed to the world, not to the wall's start, and keep their centres
    // at least half a metre from both ends. A wall from -6 to 6 runs i from -3 to 2, with centres
    // from -5 to 5.
    for (int i = int(std::ceil(wall.from / kSpacing - 0.25f)); (float(i) + 0.75f) * kSpacing < wall.to; ++i) {
        kit.Push(wall.OnFace(side, {(float(i) + 0.5f) * kSpacing, 2.83f}))
            .Cylinder({{0, 0, 0.008f}, Euler(90, 0, 0)}, 0.27f, 0.016f,
                      pictures[std::size_t(i + 16 + int(wall.at)) % pictures.size()], 20)
            .Pop();
    }
}

} // namespace tb
