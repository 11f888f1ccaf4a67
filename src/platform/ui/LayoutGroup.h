#pragma once

#include "platform/ui/UiElement.h"

namespace tb {

enum class Align { Start, Center, End, Stretch };

/// Lines its active children up in a row or a column, and is as large as they need unless it is given a size. In a row
/// that is too short, the children without a width of their own give way.
class StackLayout final : public UiElement {
public:
    enum class Direction { Row, Column };

    struct Rules {
        Direction direction = Direction::Column;
        float spacing = 0;
        Insets padding = {};
        Align across = Align::Stretch; // `Stretch` centres a child that has a size of its own
        Align along = Align::Start;
        bool operator==(const Rules&) const = default;
    };

    explicit StackLayout(Rules rules) : m_Rules(rules) {}

    const Rules& CurrentRules() const { return m_Rules; }
    void SetRules(const Rules& rules) { Change(m_Rules, rules, Stale::Layout); }

private:
    struct Slot {
        UiRect* rect;
        Vec2 size;
    };

    float ContentWidth() override;
    float ContentHeight(float width) override;
    bool ArrangeChildren(Vec2 size) override;

    int Axis() const { return int(m_Rules.direction); }
    void ListSlots();
    void Measure(float innerWidth);
    void Distribute(float room);
    float Total() const;

    Rules m_Rules;
    std::vector<Slot> m_Slots;
};

/// Fills rows of equal cells from the top left. The cells widen to use up the width.
class CellLayout final : public UiElement {
public:
    struct Rules {
        Vec2 cell{100}; // the least width, and the height
        Vec2 spacing{0};
        Insets padding = {};
        int columns = 0; // 0: as many as fit
    };

    explicit CellLayout(Rules rules) : m_Rules(rules) {}

    void SetCells(Vec2 cell, Vec2 spacing) {
        Change(m_Rules.cell, cell, Stale::Layout);
        Change(m_Rules.spacing, spacing, Stale::Layout);
    }

private:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    bool ArrangeChildren(Vec2 size) override;
    int Columns(float width) const;
    int CellCount();

    Rules m_Rules;
};

} // namespace tb
