/*
 * Sizes and places the children of a rectangle, in a stack along one axis or in a grid of equal
 * cells. The stack works on m_Slots, which its size queries and its arrangement rebuild from the
 * children before use. Widths are settled before heights, because a child's height is asked for at
 * its final width. The grid keeps no such list and works from its rules and the child count.
 */
#include "platform/ui/LayoutGroup.h"

namespace tb {
namespace {

float Share(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

bool Grows(const UiRect& rect, int axis) { return rect.Grow() > 0 && rect.WantedSize()[axis] < 0; }

} // namespace

void StackLayout::ListSlots() {
    m_Slots.clear();
    for (UiRect* child : Frame().Children()) {
        if (!child->IgnoresLayout())
            m_Slots.push_back({child, {child->PreferredWidth(), 0}});
    }
}

// Those that grow keep their proportions, so the one that needs the most for its share decides for all of them.
float StackLayout::Total() const {
    // The floor of 1 makes an empty list count zero gaps instead of wrapping below zero.
    float fixed = m_Rules.spacing * float(std::max<std::size_t>(m_Slots.size(), 1) - 1);
    float shares = 0;
    float perShare = 0;
    for (const Slot& slot : m_Slots) {
        if (Grows(*slot.rect, Axis())) {
            shares += slot.rect->Grow();
            // Needs of 50 at Grow 1 and 60 at Grow 2 give shares of 50 and 30, so together they
            // take 3 * 50 = 150.
            perShare = std::max(perShare, slot.size[Axis()] / slot.rect->Grow());
        } else {
            fixed += slot.size[Axis()];
        }
    }
    return fixed + shares * perShare;
}

// One level decides every length: above 0 it is the length of a share, and below it cuts the longest children down.
void StackLayout::Distribute(float room) {
    const int axis = Axis();
    const float longest = std::max(room, 1.0f);
    const auto lengthAt = [&](const Slot& slot, float level) {
        if (slot.rect->WantedSize()[axis] >= 0)
            return slot.size[axis];
        // With room for 100 and no spacing, lengths of 80 and 40 that do not grow settle near
        // level -40, unless Bounded steps in: the cap is 60, and 60 + 40 fits.
        const float cap = level < 0 ? longest + level : slot.size[axis];
        return slot.rect->Bounded(axis,
                                  slot.rect->Grow() > 0 ? level * slot.rect->Grow() : std::min(slot.size[axis], cap));
    };
    const auto fits = [&](float level) {
        float total = -m_Rules.spacing;
        for (const Slot& slot : m_Slots)
            total += lengthAt(slot, level) + m_Rules.spacing;
        return total <= room + 0.01f;
    };
    // The search runs below 0 only if level 0 already overflows. From here on low is a level that
    // fits, unless even the lowest one does not, so the lengths taken from it do not overshoot the
    // room.
    float low = fits(0) ? 0 : -longest;
    float high = low < 0 ? 0 : longest * 16;
    for (int halving = 0; halving < 22; ++halving)
        (fits((low + high) / 2) ? low : high) = (low + high) / 2;
    for (Slot& slot : m_Slots)
        slot.size[axis] = lengthAt(slot, low);
}

void StackLayout::Measure(float innerWidth) {
    ListSlots();
    if (Axis() == 0)
        Distribute(innerWidth);
    // A column keeps its preferred heights here, since ContentHeight adds them up; ArrangeChildren
    // distributes the real room afterwards.
    for (Slot& slot : m_Slots) {
        if (Axis() == 1 && slot.rect->WantedSize().x < 0)
            slot.size.x = slot.rect->Bounded(0, m_Rules.across == Align::Stretch ? innerWidth
                                                                                 : std::min(slot.size.x, innerWidth));
        slot.size.y = slot.rect->PreferredHeight(slot.size.x);
    }
}

float StackLayout::ContentWidth() {
    ListSlots();
    float widest = 0;
    for (const Slot& slot : m_Slots)
        widest = std::max(widest, slot.size.x);
    return (Axis() == 0 ? Total() : widest) + m_Rules.padding.Total().x;
}

float StackLayout::ContentHeight(float width) {
    Measure(width - m_Rules.padding.Total().x);
    float tallest = 0;
    for (const Slot& slot : m_Slots)
        tallest = std::max(tallest, slot.size.y);
    return (Axis() == 1 ? Total() : tallest) + m_Rules.padding.Total().y;
}

bool StackLayout::ArrangeChildren(Vec2 size) {
    const int axis = Axis();
    const int across = 1 - axis;
    const Vec2 inner = size - m_Rules.padding.Total();
    Measure(inner.x);
    if (axis == 1)
        Distribute(inner.y);

    float used = -m_Rules.spacing;
    for (Slot& slot : m_Slots) {
        used += slot.size[axis] + m_Rules.spacing;
        // Measure is given only a width, so the heights in a row are fitted here.
        if (axis == 0 && slot.rect->WantedSize().y < 0)
            slot.size.y =
                slot.rect->Bounded(1, m_Rules.across == Align::Stretch ? inner.y : std::min(slot.size.y, inner.y));
    }
    // With 200 inside and 140 used, Center starts 30 in and End 60.
    float along = (inner[axis] - used) * Share(m_Rules.along);
    for (const Slot& slot : m_Slots) {
        // The offset shifts this child alone, as `along` advances without it.
        Vec2 corner = m_Rules.padding.min + slot.rect->Offset();
        corner[axis] += along;
        corner[across] += (inner[across] - slot.size[across]) * Share(m_Rules.across);
        slot.rect->Arrange({corner, corner + slot.size});
        along += slot.size[axis] + m_Rules.spacing;
    }
    return true;
}

int CellLayout::Columns(float width) const {
    if (m_Rules.columns > 0)
        return m_Rules.columns;
    // One extra spacing stands in for the gap that the last column lacks: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    const float room = width - m_Rules.padding.Total().x + m_Rules.spacing.x;
    return std::max(int(room / (m_Rules.cell.x + m_Rules.spacing.x) + 0.001f), 1);
}

int CellLayout::CellCount() { return int(std::ranges::count(Frame().Children(), false, &UiRect::IgnoresLayout)); }

float CellLayout::ContentWidth() {
    // Without a fixed count it asks for the width of a single column.
    const float columns = float(std::max(m_Rules.columns, 1));
    return columns * (m_Rules.cell.x + m_Rules.spacing.x) - m_Rules.spacing.x + m_Rules.padding.Total().x;
}

float CellLayout::ContentHeight(float width) {
    // Rounds up, so 7 cells in 3 columns take 3 rows.
    const int rows = (CellCount() + Columns(width) - 1) / Columns(width);
    return std::max(float(rows) * (m_Rules.cell.y + m_Rules.spacing.y) - m_Rules.spacing.y, 0.0f) +
           m_Rules.padding.Total().y;
}

bool CellLayout::ArrangeChildren(Vec2 size) {
    const int columns = Columns(size.x);
    // At 350 wide, 3 columns with gaps of 10 get a pitch of 120, so each cell is 110 wide.
    const Vec2 pitch((size.x - m_Rules.padding.Total().x + m_Rules.spacing.x) / float(columns),
                     m_Rules.cell.y + m_Rules.spacing.y);
    int index = 0;
    for (UiRect* child : Frame().Children()) {
        if (child->IgnoresLayout())
            continue;
        const Vec2 corner = m_Rules.padding.min + pitch * Vec2(index % columns, index / columns);
        child->Arrange({corner, corner + pitch - m_Rules.spacing});
        ++index;
    }
    return true;
}

} // namespace tb
