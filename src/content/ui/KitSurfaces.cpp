/*
 * Makes the canvases, surfaces, layouts, lists, words and pictures that the controls and screens
 * are put together from. Nearly everything starts at Box, which adds a named child with a UiRect;
 * Panel puts an Image on it, and Card, Modal, Badge and ProgressBar refine a Panel. Label does the
 * same for text, and Icon and KeyCap are labels whose text is a tag. A change to Box, Panel or
 * Label therefore reaches almost every screen.
 */
#include "content/ui/Kit.h"
#include "platform/input/Input.h"

namespace tb::Kit {
namespace {

constexpr float kThumbWidth = 6;
// Room kept free at the side of a list for the thumb: its 6 units and 8 to spare.
constexpr float kThumbLane = 14;

// Creates a list with its content box and thumb but no layout. List and GridList then lay out the
// content as a column or a grid.
Widget<ScrollList> EmptyList(Object& parent, std::string name) {
    Widget<ScrollList> list = Box(parent, std::move(name)).Add<ScrollList>();
    list->m_Content = Box(list, "Content");
    list->m_Thumb = Panel(list, "Thumb", Palette::kSlate.WithAlpha(0.4f), Image::kRound).Width(kThumbWidth).Frame();
    return list;
}

// Raises the padding on the far x side to at least 14 and leaves larger values alone: 4 becomes
// 14, 20 stays 20. Items thus keep out of the thumb's lane even when the caller asks for no
// padding.
Insets ClearOfThumb(Insets padding) {
    padding.max.x = std::max(padding.max.x, kThumbLane);
    return padding;
}

} // namespace

Widget<Canvas> Screen(std::string name, int sortingOrder) {
    return Screen(Object::Create(std::move(name)), sortingOrder);
}

Widget<Canvas> Screen(Object& object, int sortingOrder) {
    UiRect::Of(object);
    return object.Add<Canvas>(sortingOrder);
}

Widget<Canvas> WorldCanvas(Object& parent, std::string name, Vec3 position, Vec2 size, float width,
                           CanvasRenderer::Kind kind) {
    Object& object = parent.AddChild(std::move(name), position);
    UiRect::Of(object);
    // The scale is in metres per unit: 400 units on 2 metres give 0.005. The height follows from
    // the same scale, and size.x must not be zero.
    return object.Add<Canvas>(Canvas::InWorld{size, width / size.x, kind});
}

Widget<UiRect> Box(Object& parent, std::string name) { return parent.AddChild(std::move(name)).Add<UiRect>(); }

Widget<UiRect> Row(Object& parent, std::string name, float spacing, Align along) {
    return Box(parent, std::move(name)).Row(spacing, {}, Align::Center, along);
}

Widget<UiRect> Column(Object& parent, std::string name, float spacing, Align across) {
    return Box(parent, std::move(name)).Column(spacing, {}, across);
}

Widget<UiRect> Grid(Object& parent, std::string name, Vec2 cell, float spacing, int columns) {
    return Box(parent, std::move(name)).Grid(cell, spacing, {}, columns);
}

Widget<UiRect> Spacer(Object& parent) { return Box(parent, "Spacer").Grow(); }

// Sets both sides, so the same call works in a row and in a column.
Widget<UiRect> Gap(Object& parent, float length) { return Box(parent, "Gap").Size(length, length); }

Widget<Image> Divider(Object& parent) { return Panel(parent, "Divider", Theme::kLine, 0).Height(2); }

Widget<Image> Panel(Object& parent, std::string name, Color color, float radius) {
    return Box(parent, std::move(name)).Add<Image>(color, radius);
}

Widget<Image> Card(Object& parent, std::string name, Color color) {
    const auto card = Panel(parent, std::move(name), color, Theme::kCardRadius).Blocking();
    card->SetShadow({.blur = 22, .drop = 5, .color = Palette::kInk.WithAlpha(0.24f)});
    return card;
}

Widget<Image> Modal(Object& parent, std::string name, Color color) {
    const auto modal = Panel(parent, std::move(name), color, 0).Fill().Blocking();
    modal.Frame().SetCoversScreen(true);
    modal.Add<FreePointer>();
    return modal;
}

Widget<Image> Dialog(Object& parent, std::string name, const Caption& title, std::string_view icon, float width) {
    const auto card = Card(parent, std::move(name)).At(Anchor::kCenter).Width(width).Column(16, Theme::kPadding + 4);
    // The height stops one gap short of the top and bottom of the smallest screen: with 720 units
    // that is 720 - 2 * 12 = 696.
    card.MaxSize(width, Canvas::kLeastScreen.y - 2 * Theme::kGap);
    const auto header = Row(card, "Header", 14);
    if (!icon.empty())
        Badge(header, "Icon", icon, 52);
    Label(header, "Title", title, Theme::kTitle.OneLine()).Grow();
    return card;
}

Widget<ScrollList> List(Object& parent, std::string name, float spacing, Insets padding) {
    const auto list = EmptyList(parent, std::move(name));
    Widget(*list->m_Content).Column(spacing, ClearOfThumb(padding));
    return list;
}

Widget<ScrollList> GridList(Object& parent, std::string name, Vec2 cell, float spacing, Insets padding) {
    const auto list = EmptyList(parent, std::move(name));
    Widget(*list->m_Content).Grid(cell, spacing, ClearOfThumb(padding));
    return list;
}

// A caption with a table entry also gets a LocalizedText to supply its words. A plain caption gets
// none and keeps the text given here.
Widget<Text> Label(Object& parent, std::string name, const Caption& caption, const TextStyle& style) {
    const Widget<Text> label = Box(parent, std::move(name)).Add<Text>(caption.text, style);
    if (!caption.entry.TableEntry.empty())
        label.Add<LocalizedText>(caption.entry);
    return label;
}

Widget<LocalizedText> LocalizedLabel(Object& parent, std::string name, LocalizationEntry entry,
                                     const TextStyle& style) {
    // The caption is left empty on purpose, so that Label adds no LocalizedText of its own; the
    // one added here is the only one, and it is what the caller receives.
    return Label(parent, std::move(name), {}, style).Add<LocalizedText>(std::move(entry));
}

// "check" becomes "<icon=check>". An empty name gives an empty text rather than a tag without a
// name.
std::string IconTag(std::string_view icon) { return icon.empty() ? "" : "<icon=" + std::string(icon) + ">"; }

Widget<Text> Icon(Object& parent, std::string name, std::string_view icon, float size, Color color) {
    // Dividing by the line height makes one line exactly `size` units high, so the glyph's line
    // fits the square box set below.
    const TextStyle style{.size = size / FontLibrary::kLineHeight, .color = color};
    return Label(parent, std::move(name), IconTag(icon), style.Centered()).Size(size, size);
}

Widget<Image> Badge(Object& parent, std::string name, std::string_view icon, float size, Color color) {
    const auto disc = Panel(parent, std::move(name), color, Image::kRound).Size(size, size);
    Icon(disc, "Icon", icon, size * 0.6f, Theme::TextOn(color));
    return disc;
}

Widget<Image> Picture(Object& parent, std::string name, Sprite sprite, Vec2 size) {
    return Box(parent, std::move(name)).Size(size.x, size.y).Add<Image>(std::move(sprite));
}

Widget<Text> KeyCap(Object& parent, std::string name, std::string_view key, float size) {
    return Label(parent, std::move(name), "<sprite name=" + std::string(key) + ">",
                 Theme::kBody.Sized(size).Centered());
}

// The caller's `fill` is overwritten with the new child and is the handle for changing the amount
// later. The bar starts out empty.
Widget<Image> ProgressBar(Object& parent, std::string name, Ref<Image>& fill, Color color, Color track) {
    const auto bar = Panel(parent, std::move(name), track, Image::kRound).Height(14).MinSize(60, 0);
    fill = Panel(bar, "Fill", color, Image::kRound);
    fill->SetFillAmount(0);
    return bar;
}

} // namespace tb::Kit
