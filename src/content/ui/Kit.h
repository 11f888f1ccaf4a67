#pragma once

#include "content/ui/Widget.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchLookField.h"
#include "platform/ui/TouchStick.h"

/// The parts that every screen is built from. Each adds a named child to `parent`. Icons go by their names in the icon
/// font, such as "shopping_cart".
namespace tb::Kit {

/// Words to show: `{"Table", "key"}` from a string table, or a text as it stands.
struct Caption {
    Caption() = default;
    Caption(const char* plain) : text(plain) {}
    Caption(std::string plain) : text(std::move(plain)) {}
    Caption(std::string table, std::string key) : entry{std::move(table), std::move(key)} {}
    Caption(LocalizationEntry localized) : entry(std::move(localized)) {}

    std::string text;
    LocalizationEntry entry;
};

// Canvases

/// A new root, at least 1280 by 720 units, inside the safe area.
Widget<Canvas> Screen(std::string name, int sortingOrder);
/// Makes an existing object, such as a template's root, a screen. Below another screen it only changes the order.
Widget<Canvas> Screen(Object& object, int sortingOrder);
/// `size` units on `width` metres, centred at `position` and read from the parent's +z side. Keep it a millimetre or
/// two off its surface. Call `SetInteractive(true)` on it while its controls are to be pressed.
Widget<Canvas> WorldCanvas(Object& parent, std::string name, Vec3 position, Vec2 size, float width,
                           CanvasRenderer::Kind kind = CanvasRenderer::Kind::Mounted);

// Surfaces and layout

/// An unseen rectangle.
Widget<UiRect> Box(Object& parent, std::string name);
Widget<UiRect> Row(Object& parent, std::string name, float spacing = Theme::kGap, Align along = Align::Start);
Widget<UiRect> Column(Object& parent, std::string name, float spacing = Theme::kGap, Align across = Align::Stretch);
Widget<UiRect> Grid(Object& parent, std::string name, Vec2 cell, float spacing = Theme::kGap, int columns = 0);
/// Takes up what is left of a row or a column.
Widget<UiRect> Spacer(Object& parent);
Widget<UiRect> Gap(Object& parent, float length);
/// A thin line across a column.
Widget<Image> Divider(Object& parent);
/// A flat colour that lets presses through.
Widget<Image> Panel(Object& parent, std::string name, Color color, float radius = Theme::kControlRadius);
/// Rounded, with a soft shadow; it stops presses.
Widget<Image> Card(Object& parent, std::string name, Color color = Theme::kCard);
/// Dims and blocks the whole screen, and frees the mouse while it is active.
Widget<Image> Modal(Object& parent, std::string name, Color color = Theme::kDim);
/// A centred card, a column as high as its content, that starts with "Header" ("Icon", "Title").
Widget<Image> Dialog(Object& parent, std::string name, const Caption& title, std::string_view icon = {},
                     float width = 560);
/// Items go in `->Content()` ("Content"), a column. Give the list a height or let it grow.
Widget<ScrollList> List(Object& parent, std::string name, float spacing = Theme::kGap, Insets padding = {});
/// The same, with as many cells in a row as fit.
Widget<ScrollList> GridList(Object& parent, std::string name, Vec2 cell, float spacing = Theme::kGap,
                            Insets padding = {});

// Words and pictures

Widget<Text> Label(Object& parent, std::string name, const Caption& caption, const TextStyle& style = Theme::kBody);
/// A label whose entry or arguments the game sets.
Widget<LocalizedText> LocalizedLabel(Object& parent, std::string name, LocalizationEntry entry,
                                     const TextStyle& style = Theme::kBody);
/// To show another icon, set its text to `IconTag(name)`.
Widget<Text> Icon(Object& parent, std::string name, std::string_view icon, float size = 28, Color color = Theme::kText);
std::string IconTag(std::string_view icon);
/// An icon on a coloured disc.
Widget<Image> Badge(Object& parent, std::string name, std::string_view icon, float size = 48,
                    Color color = Theme::kPrimary);
Widget<Image> Picture(Object& parent, std::string name, Sprite sprite, Vec2 size);
/// Its text is "<sprite name=KEY>".
Widget<Text> KeyCap(Object& parent, std::string name, std::string_view key, float size = 22);
/// Answers the track; its child "Fill" shows the amount.
Widget<Image> ProgressBar(Object& parent, std::string name, Ref<Image>& fill, Color color = Theme::kPrimary,
                          Color track = Theme::kLine);

// Controls

/// A row of "Icon" (if one is named) and "Label" (unless the caption is empty), in white or ink to suit the colour.
Widget<Button> ColoredButton(Object& parent, std::string name, Color color, const Caption& caption,
                             std::string_view icon = {});
Widget<Button> PrimaryButton(Object& parent, std::string name, const Caption& caption, std::string_view icon = {});
Widget<Button> SecondaryButton(Object& parent, std::string name, const Caption& caption, std::string_view icon = {});
Widget<Button> DangerButton(Object& parent, std::string name, const Caption& caption, std::string_view icon = {});
/// Round.
Widget<Button> IconButton(Object& parent, std::string name, std::string_view icon, Color color = Theme::kSecondary,
                          float size = Theme::kTouchTarget);
/// An empty surface, to be filled with anything.
Widget<Button> BareButton(Object& parent, std::string name, Color color = kClear, float radius = Theme::kControlRadius);
Widget<tb::Slider> Slider(Object& parent, std::string name, float min = 0, float max = 1);
/// A switch.
Widget<tb::Toggle> Toggle(Object& parent, std::string name);
/// Its open options are "Popup/Panel/List/Content/Option[n]".
Widget<tb::Dropdown> Dropdown(Object& parent, std::string name, std::vector<std::string> options = {});
Widget<tb::InputField> InputField(Object& parent, std::string name, const Caption& placeholder = {},
                                  const TextStyle& style = Theme::kStrong);
Widget<TouchStick> Stick(Object& parent, std::string name);
/// Fills its parent: add it before the controls that lie on it.
Widget<TouchLookField> LookField(Object& parent, std::string name);

} // namespace tb::Kit
