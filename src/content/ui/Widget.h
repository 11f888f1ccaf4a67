#pragma once

#include "content/ui/Theme.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"

namespace tb::Kit {

/// A freshly built UI object and its main component, with chainable placement. It converts to the object, to be a
/// parent, and to a `Ref` of either, to be stored. It is only for use while building.
template <class T> class Widget {
public:
    Widget(T& part) : m_Part(&part) {}

    T* operator->() const { return m_Part; }
    T& operator*() const { return *m_Part; }
    Object& Owner() const { return m_Part->Owner(); }
    UiRect& Frame() const { return UiRect::Of(Owner()); }
    operator Object&() const { return Owner(); }
    operator Ref<Object>() const { return Owner(); }
    template <class U>
        requires std::derived_from<T, U>
    operator Ref<U>() const {
        return m_Part;
    }
    template <class U> Ref<U> Get() const { return Owner().template Get<U>(); }
    template <class U, class... Args> U& Add(Args&&... args) const {
        return Owner().template Add<U>(std::forward<Args>(args)...);
    }

    /// At that point of the parent, as large as its content unless it is given a size. `offset` has y down.
    Widget At(Vec2 anchor, Vec2 offset = {}) const {
        return Done(Frame().Place(anchor, offset).SetIgnoresLayout(true));
    }
    /// Over the whole parent, even in a row or a column.
    Widget Fill(Insets insets = {}) const { return Done(Frame().Stretch(insets).SetIgnoresLayout(true)); }
    /// Between two points of the parent. A strip along the top is `Span(kTopLeft, kTopRight).Height(60)`.
    Widget Span(Vec2 min, Vec2 max, Insets insets = {}) const {
        return Done(Frame().SetAnchors(min, max, insets).SetPivot((min + max) * 0.5f).SetIgnoresLayout(true));
    }
    Widget Pivot(Vec2 pivot) const { return Done(Frame().SetPivot(pivot)); }
    Widget Size(float width, float height) const { return Done(Frame().SetSize({width, height})); }
    Widget Width(float width) const { return Done(Frame().SetWidth(width)); }
    Widget Height(float height) const { return Done(Frame().SetHeight(height)); }
    Widget MinSize(float width, float height) const { return Done(Frame().SetMinSize({width, height})); }
    Widget MaxSize(float width, float height = 1e6f) const { return Done(Frame().SetMaxSize({width, height})); }
    /// Takes a share of what is left in its row or column.
    Widget Grow(float share = 1) const { return Done(Frame().SetGrow(share)); }
    Widget Blocking(bool blocks = true) const { return Done(Frame().SetBlocksInput(blocks)); }
    Widget Clipping() const { return Done(Frame().SetClips(true)); }
    Widget Hidden() const {
        Owner().SetActive(false);
        return *this;
    }

    // Each lays out this object's own children.
    Widget Row(float spacing = Theme::kGap, Insets padding = {}, Align across = Align::Center,
               Align along = Align::Start) const {
        return Done(Add<StackLayout>(StackLayout::Rules{StackLayout::Direction::Row, spacing, padding, across, along}));
    }
    Widget Column(float spacing = Theme::kGap, Insets padding = {}, Align across = Align::Stretch,
                  Align along = Align::Start) const {
        return Done(
            Add<StackLayout>(StackLayout::Rules{StackLayout::Direction::Column, spacing, padding, across, along}));
    }
    Widget Grid(Vec2 cell, float spacing = Theme::kGap, Insets padding = {}, int columns = 0) const {
        return Done(Add<CellLayout>(CellLayout::Rules{cell, Vec2(spacing), padding, columns}));
    }

    /// Its canvas group, added on first use.
    CanvasGroup& Group() const { return Get<CanvasGroup>() ? *Get<CanvasGroup>() : Add<CanvasGroup>(); }

private:
    Widget Done(const Component&) const { return *this; }

    T* m_Part;
};

} // namespace tb::Kit
