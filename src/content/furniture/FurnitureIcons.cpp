/*
 * Draws the catalogue icon of a piece of furniture on a 192 by 192 canvas and keeps it for later
 * requests. FurnitureIcon looks the ID up in its map and, on a miss, generates a sprite through
 * Paint. Five pieces share PaintCase with their own outline, colours and row count; the counter
 * has its own drawing.
 */
#include "content/Palette.h"
#include "content/catalogue/CatalogueTemplates.h"
#include "content/furniture/Furnishing.h"
#include "platform/drawing/Painter.h"

#include <map>

namespace tb {

namespace {

using namespace Palette;

/// A case seen from the front, with rows of goods.
void PaintCase(Painter& painter, Rect body, Color frame, Color back, Color rail, int rows) {
    constexpr Color kGoods[] = {kCoral, kSun, kSky, kLeaf, kOrange};
    // Leaves 24 at the top for the header band, 9 at each side and 8 at the bottom.
    const Rect inside{body.min + Vec2(9, 24), body.max - Vec2(9, 8)};
    painter.RoundedRect(body, 8, frame)
        .Rectangle(inside, back)
        .RoundedRect({body.min, {body.max.x, inside.min.y}}, 7, rail);
    // For the shelf the inside is 110 by 136, so 4 rows give a pitch of 34 and 110 / 22 gives 5
    // columns. The division rounds down, and the columns then spread over the full width.
    const float pitch = inside.Size().y / float(rows);
    const int columns = int(inside.Size().x / 22);
    for (int row = 1; row <= rows; ++row) {
        const float y = inside.min.y + pitch * float(row);
        for (int column = 0; column < columns; ++column) {
            const float x = inside.min.x + inside.Size().x * (float(column) + 0.5f) / float(columns);
            // Three neighbouring columns share a colour and each row shifts it by two: row 1
            // starts with kSky and goes on with kLeaf, row 2 starts with kOrange and goes on with
            // kCoral.
            painter.RoundedRect({{x - 8, y - 5 - pitch * 0.6f}, {x + 8, y - 4}}, 3, kGoods[(row * 2 + column / 3) % 5]);
        }
        // Painted after the goods, so that it covers their lowest 2 units and they seem to stand
        // behind it.
        painter.Rectangle({{inside.min.x, y - 6}, {inside.max.x, y}}, rail);
    }
}

void PaintCounter(Painter& painter) {
    // Later shapes cover earlier ones: this stem reaches down to 102 and its foot vanishes under
    // the worktop, which starts at 98.
    painter.RoundedRect({{122, 52}, {168, 86}}, 5, kInk).Rectangle({{140, 84}, {150, 102}}, kSlate);
    painter.RoundedRect({{18, 108}, {174, 166}}, 6, kTeal).RoundedRect({{12, 98}, {180, 114}}, 6, kSteel);
    painter.RoundedRect({{22, 94}, {108, 102}}, 4, kInk).RoundedRect({{50, 66}, {72, 94}}, 3, kCoral);
}

void Paint(Painter& painter, int id) {
    switch (id) {
    case kShelfId: return PaintCase(painter, {{32, 12}, {160, 180}}, kWood, kCream, kTeal, 4);
    case kFridgeId: return PaintCase(painter, {{52, 8}, {140, 184}}, kSteel, kIce, kSky, 5);
    case kFreezerId: return PaintCase(painter, {{10, 62}, {182, 150}}, kSteel, kIce, kSky.Darker(0.35f), 1);
    case kCrateStandId: return PaintCase(painter, {{26, 30}, {166, 170}}, kDarkWood, kWood, kLeaf, 2);
    case kRackId: return PaintCase(painter, {{18, 16}, {174, 178}}, kSky.Darker(0.25f), kCloud, kOrange, 3);
    case kCounterId: return PaintCounter(painter);
    // The plant and any unknown ID get this picture, whereas FurnitureTemplate throws for an
    // unknown one.
    default: painter.Emoji("🪴", Vec2(96), 160);
    }
}

} // namespace

Sprite FurnitureIcon(int id) {
    static std::map<int, Sprite> icons;
    Sprite& icon = icons[id];
    return icon ? icon : icon = Sprite::Generate(192, 192, [id](Painter& painter) { Paint(painter, id); });
}

} // namespace tb
