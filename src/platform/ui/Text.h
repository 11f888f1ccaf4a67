#pragma once

#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace tb {

struct TextStyle {
    float size = 22;
    bool bold = false;
    Color color = kBlack;
    Vec2 alignment = Anchor::kLeft;
    bool wraps = true;
    float smallest = 0.55f; // the scale that it may shrink to when its rectangle is too small
    Color shadow = kClear;  // for text that stands on the world

    template <class T> constexpr TextStyle With(T TextStyle::* field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
    constexpr TextStyle Sized(float to) const { return With(&TextStyle::size, to); }
    constexpr TextStyle Bold(bool to = true) const { return With(&TextStyle::bold, to); }
    constexpr TextStyle Colored(Color to) const { return With(&TextStyle::color, to); }
    constexpr TextStyle Aligned(Vec2 to) const { return With(&TextStyle::alignment, to); }
    constexpr TextStyle Centered() const { return Aligned(Anchor::kCenter); }
    constexpr TextStyle OneLine() const { return With(&TextStyle::wraps, false); }
    constexpr TextStyle Shadowed(Color to = {0, 0, 0, 0.55f}) const { return With(&TextStyle::shadow, to); }
};

/// Rich text (see `ParseRichText`) that wraps and shrinks to fit its rectangle.
class Text final : public Graphic {
public:
    explicit Text(std::string value = {}, const TextStyle& style = {});

    const std::string& Value() const { return m_Value; }
    /// Costs nothing when it is the same.
    void SetText(std::string_view value);

    float FontSize() const { return m_Style.size; }
    void SetFontSize(float size);
    void SetBold(bool bold);
    void SetAlignment(Vec2 alignment);

    /// As it is shown now.
    const TextLayout& Layout();

private:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(UiPainter& painter) override;
    void PaintGlyphs(UiPainter& painter, Vec2 shift, std::optional<tb::Color> flat) const;
    void Reshape();
    TextLayout& Shaped();
    void PlaceIn(Vec2 box);

    std::string m_Value;
    TextStyle m_Style;
    TextLayout m_Layout;
    bool m_Shaped = false;
    std::optional<Vec2> m_PlacedIn;
};

} // namespace tb
