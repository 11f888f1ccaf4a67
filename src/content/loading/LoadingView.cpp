/*
 * Draws a shop front in code and shows it above a progress bar and a caption while the game loads.
 * The painting functions work in the picture's own 640 by 400 coordinates, and the At helpers turn
 * these into pixels. PaintShopFront calls the others from back to front, so their order decides
 * what covers what. BuildLoadingView puts the result on screen and returns the component that
 * drives the bar and the caption.
 */
#include "content/loading/LoadingView.h"

#include "content/ui/Kit.h"
#include "platform/drawing/Painter.h"

namespace tb {
namespace {

using namespace Palette;

constexpr Vec2 kPictureSize{640, 400};
// Pixels painted per unit shown. The sprite is 960 by 600 but is displayed at 640 by 400, which
// keeps its edges crisp.
constexpr float kSharpness = 1.5f;

// Takes edges, not a size. The helpers scale positions, while plain lengths such as a circle's
// radius are passed on as they are and need kSharpness from the caller.
Rect At(float left, float top, float right, float bottom) {
    return {Vec2(left, top) * kSharpness, Vec2(right, bottom) * kSharpness};
}

Vec2 At(float x, float y) { return Vec2(x, y) * kSharpness; }

void PaintTree(Painter& painter, float x) {
    painter.Rectangle(At(x - 6, 290, x + 6, 380), kDarkWood);
    painter.Circle(At(x - 16, 280), 30 * kSharpness, kLeaf.Darker(0.12f));
    painter.Circle(At(x + 16, 276), 30 * kSharpness, kLeaf).Circle(At(x, 244), 32 * kSharpness, kLeaf.Lighter(0.12f));
}

void PaintWindow(Painter& painter, float left, const std::array<const char*, 6>& goods) {
    painter.RoundedRect(At(left, 190, left + 150, 346), 8, kDeepTeal);
    painter.RoundedRect(At(left + 5, 195, left + 145, 341), 5, kIce);
    for (int i = 0; i < 6; ++i) {
        // The first three goods stand on the upper shelf and the rest on the lower. Item 4 lands
        // in the middle column at left + 30 + 45 = left + 75, with its centre at 334 - 18 = 316.
        const float shelf = i < 3 ? 278 : 334;
        painter.Rectangle(At(left + 5, shelf, left + 145, shelf + 7), kWood);
        painter.Emoji(goods[i], At(left + 30 + 45 * float(i % 3), shelf - 18), 37 * kSharpness);
    }
}

void PaintAwning(Painter& painter) {
    constexpr int kStripes = 13;
    // Thirteen stripes of 38 span 73 to 567, so the awning overhangs the wall by 17 on both sides.
    // The odd number gives both ends the same colour.
    constexpr float kLeft = 73, kStripe = 38;
    painter.Rectangle(At(90, 190, 550, 222), Brush::Linear(At(0, 190), kInk.WithAlpha(0.3f), At(0, 222), kClear));
    for (int i = 0; i < kStripes; ++i) {
        const float x = kLeft + kStripe * float(i);
        const Color cloth = i % 2 ? kPaper : kCoral;
        // Maps a lower edge to the upper one, squeezing 73 to 567 into 90 to 550, so the awning
        // narrows towards the wall.
        const auto top = [](float edge) { return At(Lerp(90.0f, 550.0f, (edge - kLeft) / (kStripes * kStripe)), 138); };
        // Painted before its stripe, which hides the upper half and leaves a rounded, darker hem.
        painter.Circle(At(x + kStripe / 2, 186), kStripe / 2 * kSharpness, cloth.Darker(0.1f));
        // The extra half unit overlaps the next stripe, so no gap shows between them.
        painter.Polygon({top(x), top(x + kStripe + 0.5f), At(x + kStripe + 0.5f, 186), At(x, 186)}, cloth);
    }
}

void PaintShopFront(Painter& painter) {
    // The trees come first, because their crowns reach past the wall's edges and have to disappear
    // behind it.
    PaintTree(painter, 50);
    PaintTree(painter, 590);
    painter.Rectangle(At(90, 70, 550, 380), kCream).Rectangle(At(90, 358, 550, 380), kBrick);
    painter.RoundedRect(At(78, 58, 562, 80), 8, kBrick);
    painter.RoundedRect(At(130, 16, 510, 122), 34, kPaper).RoundedRect(At(137, 23, 503, 115), 26, kSun);
    painter.Text("Tillbrook", At(320, 69), {.size = 70 * kSharpness, .color = kDeepTeal});
    PaintWindow(painter, 108, {"🥖", "🧀", "🥛", "🍎", "🥕", "🍋"});
    PaintWindow(painter, 382, {"🍯", "🥫", "🧃", "🍉", "🥦", "🍇"});
    painter.RoundedRect(At(274, 190, 366, 384), 8, kDeepTeal).RoundedRect(At(281, 197, 359, 366), 5, kIce);
    painter.Icon("shopping_cart", At(320, 275), 44 * kSharpness, kTeal);
    PaintAwning(painter);
    // The ground is last, so it covers the feet of the wall, the trees and the door.
    painter.RoundedRect(At(4, 378, 636, 394), 12, kSand);
}

const Sprite& ShopFront() {
    // Painted on the first call and kept, so later calls return the same sprite.
    static const Sprite picture =
        Sprite::Generate(int(kPictureSize.x * kSharpness), int(kPictureSize.y * kSharpness), PaintShopFront);
    return picture;
}

} // namespace

StartLoading& BuildLoadingView() {
    const auto screen = Kit::Screen("Loading", SortingOrder::kHud);
    auto& view = screen.Add<StartLoading>();
    const auto backdrop = Kit::Modal(screen, "Backdrop", kTeal);
    const auto column = Kit::Column(backdrop, "Content", 18, Align::Center).At(Anchor::kCenter);
    Kit::Picture(column, "Shop", ShopFront(), kPictureSize);
    Kit::Gap(column, 14);
    Kit::ProgressBar(column, "Progress", view.progressBar, kSun, kDeepTeal).Size(440, 18);
    // Works because ProgressBar has just stored the bar in this field, so it can't move above that
    // call.
    view.progressBar->SetFillAmount(0);
    view.txtLoading = Kit::Label(column, "Caption", "Loading .", Theme::kHeading.Colored(kWhite)).Width(130);
    return view;
}

} // namespace tb
