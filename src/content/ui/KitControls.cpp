/*
 * Assembles the controls a player presses, drags or types in, out of the panels, labels and icons
 * of the same kit. The button helpers all go through BareButton, which gives them their least size
 * and click sound, and add colour, icon and words on top. The compound controls build their child
 * objects first and then store them in the component's fields, which is how the component finds
 * its track, knob, popup or caret. A child that is renamed still works through those fields, but
 * one that is never assigned is not connected.
 */
#include "content/ui/Kit.h"
#include "platform/scene/Template.h"
#include "presentation/audio/MouseClickSFX.h"

namespace tb::Kit {
namespace {

constexpr float kTarget = Theme::kTouchTarget;

// The shadow is a darker shade of the surface's own colour, so the colour has to be set before
// this is called; a later change of colour leaves the old shadow.
void Raise(Image& surface) { surface.SetShadow({.drop = 3, .color = surface.Color().Darker(0.24f)}); }

/// The sunken box of a dropdown or a text field.
Widget<Image> Well(Object& parent, std::string name) {
    const auto well = Panel(parent, std::move(name), Theme::kWell).MinSize(160, kTarget);
    well->SetBorder({2, Theme::kLine});
    return well;
}

Widget<Image> Knob(Object& parent, std::string name, float size) {
    const auto knob = Panel(parent, std::move(name), Palette::kPaper, Image::kRound).Size(size, size);
    knob->SetShadow({.blur = 7, .drop = 2, .color = Palette::kInk.WithAlpha(0.35f)});
    return knob;
}

// One complete picture of a switch, track and knob together, for a single state. The knob is
// pushed 4 units inward from the side it is anchored to: +4 when the anchor's x is 0, otherwise
// -4. That matches the (38 - 30) / 2 = 4 units left over by its height.
Widget<Image> SwitchFace(Object& toggle, std::string name, Color color, Vec2 side) {
    const auto track = Panel(toggle, std::move(name), color, Image::kRound).Size(68, 38);
    Knob(track, "Knob", 30).At(side, {side.x == 0 ? 4 : -4, 0});
    return track;
}

// Builds one row of an open dropdown list. The option is passed as plain text, so it is shown as
// it stands and not looked up in a string table. Only the chosen row gets a fill, bold words and a
// check mark.
Ref<Button> DropdownOption(Object& list, const std::string& option, bool chosen) {
    const auto item = BareButton(list, "Option", chosen ? Theme::kSecondary : kClear, 10).Row(8, {14, 0});
    Label(item, "Label", option, (chosen ? Theme::kStrong : Theme::kBody).OneLine()).Grow();
    if (chosen)
        Icon(item, "Check", "check", 24, Palette::kDeepTeal);
    return item;
}

} // namespace

Widget<Button> BareButton(Object& parent, std::string name, Color color, float radius) {
    auto& button = Panel(parent, std::move(name), color, radius).MinSize(kTarget, kTarget).Add<Button>();
    // The sound component sits on the button's own object, so every control made through here
    // clicks without its caller connecting anything.
    button.onClick.Connect(&button.Owner().Add<MouseClickSFX>(), &MouseClickSFX::Click);
    return button;
}

Widget<Button> ColoredButton(Object& parent, std::string name, Color color, const Caption& caption,
                             std::string_view icon) {
    // A caption counts as present if it has either plain text or a table entry. Without one the
    // side padding drops from 18 to 0, so the 26 unit icon fits well within the least side of 56
    // and does not widen the button.
    const bool hasLabel = !caption.text.empty() || !caption.entry.TableEntry.empty();
    const auto button = BareButton(parent, std::move(name), color);
    button.Row(8, {hasLabel ? 18.0f : 0.0f, 4}, Align::Center, Align::Center);
    Raise(*button.Get<Image>());
    if (!icon.empty())
        Icon(button, "Icon", icon, 26, Theme::TextOn(color));
    if (hasLabel)
        Label(button, "Label", caption, Theme::kStrong.Colored(Theme::TextOn(color)).Centered().OneLine());
    return button;
}

Widget<Button> PrimaryButton(Object& parent, std::string name, const Caption& caption, std::string_view icon) {
    return ColoredButton(parent, std::move(name), Theme::kPrimary, caption, icon);
}

Widget<Button> SecondaryButton(Object& parent, std::string name, const Caption& caption, std::string_view icon) {
    return ColoredButton(parent, std::move(name), Theme::kSecondary, caption, icon);
}

Widget<Button> DangerButton(Object& parent, std::string name, const Caption& caption, std::string_view icon) {
    return ColoredButton(parent, std::move(name), Theme::kDanger, caption, icon);
}

Widget<Button> IconButton(Object& parent, std::string name, std::string_view icon, Color color, float size) {
    const auto button = BareButton(parent, std::move(name), color, Image::kRound).Size(size, size);
    Raise(*button.Get<Image>());
    Icon(button, "Icon", icon, size * 0.54f, Theme::TextOn(color));
    return button;
}

Widget<tb::Slider> Slider(Object& parent, std::string name, float min, float max) {
    constexpr float kHandle = 32;
    const BuildScope scope;
    const Widget<tb::Slider> slider = Box(parent, std::move(name)).MinSize(160, kTarget).Add<tb::Slider>(min, max);
    // The track is inset by half a handle, 16 units, at both ends, so a handle centred on either
    // end of it stays within the slider's box.
    const auto track = Panel(slider, "Track", Theme::kLine, Image::kRound).Fill({kHandle / 2, 0}).Height(10);
    slider->m_Track = track.Frame();
    slider->m_Fill = Panel(track, "Fill", Theme::kPrimary, Image::kRound).Frame();
    const auto handle = Knob(track, "Handle", kHandle);
    handle->SetBorder({4, Theme::kPrimary});
    slider->m_Handle = handle.Frame();
    return slider;
}

Widget<tb::Toggle> Toggle(Object& parent, std::string name) {
    const BuildScope scope;
    const Widget<tb::Toggle> toggle =
        Panel(parent, std::move(name), kClear, Image::kRound).Size(84, kTarget).Add<tb::Toggle>();
    // The two faces lie in the same place and differ in colour and knob side. "On" starts hidden,
    // so a new toggle shows "Off" until the component swaps them.
    toggle->m_ShownWhenOff = SwitchFace(toggle, "Off", Palette::kSteel, Anchor::kLeft);
    toggle->m_ShownWhenOn = SwitchFace(toggle, "On", Theme::kPrimary, Anchor::kRight).Hidden();
    return toggle;
}

Widget<tb::Dropdown> Dropdown(Object& parent, std::string name, std::vector<std::string> options) {
    const BuildScope scope;
    const Widget<tb::Dropdown> dropdown = Well(parent, std::move(name)).Row(4, {18, 0, 10, 0}).Add<tb::Dropdown>();
    dropdown->m_Caption = Label(dropdown, "Caption", {}, Theme::kStrong.OneLine()).Grow();
    Icon(dropdown, "Arrow", "expand_more", 30, Theme::kMutedText);

    // The popup is a child of the dropdown but gets a canvas of its own, with an order above the
    // modal and popup screens, so that the list is not covered by the screen it belongs to.
    const auto popup = Box(dropdown, "Popup").Fill().Hidden();
    popup->SetCoversScreen(true);
    Screen(popup, SortingOrder::kDropdownList);
    dropdown->m_Popup = popup.Add<Button>();
    // The height is capped at 5.5 * 56 = 308 units, while 1e6 leaves the width practically
    // unlimited.
    const auto panel = Card(popup, "Panel").Column(0, {8, 8, 4, 8}).MaxSize(1e6f, 5.5f * kTarget);
    panel->SetRadius(Theme::kControlRadius);
    dropdown->m_Panel = panel.Frame();
    dropdown->m_List = List(panel, "List", 0);
    dropdown->m_AddItem = DropdownOption;
    // Options go in last, once the caption, list and row builder that they need are in place.
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

Widget<tb::InputField> InputField(Object& parent, std::string name, const Caption& placeholder,
                                  const TextStyle& style) {
    const BuildScope scope;
    const Insets margin(18, 4);
    // The height of one line of text sets the height of the caret and the selection. The well
    // grows with it: a line of 30 units asks for 46 and stays at 56, while a line of 50 makes it
    // 66.
    const float line = style.size * FontLibrary::kLineHeight;
    const auto well = Well(parent, std::move(name)).MinSize(160, std::max(kTarget, line + 16));
    const Widget<tb::InputField> field = well.Add<tb::InputField>();
    field->m_Placeholder =
        Label(field, "Placeholder", placeholder, style.OneLine().Bold(false).Colored(Palette::kSteel)).Fill(margin);
    const auto text = Label(field, "Text", {}, style.OneLine()).Fill(margin);
    field->m_Text = text;
    // Selection and caret are children of the text rather than of the field, so they are placed
    // relative to the text and move along with it.
    field->m_Selection =
        Panel(text, "Selection", Theme::kPrimary.WithAlpha(0.25f), 3).At(Anchor::kLeft).Height(line).Hidden().Frame();
    field->m_Caret = Panel(text, "Caret", Theme::kPrimary, 0).At(Anchor::kLeft).Size(2, line).Hidden().Frame();

    // The handlers keep a raw pointer to the well's image, which is on the same object as the
    // field. They turn the border to the primary colour on selection and back to the line colour
    // when editing ends.
    Image* surface = &*well;
    field->onSelect.Connect(surface, [surface] { surface->SetBorder({2, Theme::kPrimary}); });
    field->onEndEdit.Connect(surface, [surface](const std::string&) { surface->SetBorder({2, Theme::kLine}); });
    return field;
}

Widget<TouchStick> Stick(Object& parent, std::string name) {
    // The box is 240 units wide against 184 for the visible base, so the stick's rectangle reaches
    // beyond what is drawn.
    const Widget<TouchStick> stick = Box(parent, std::move(name)).Size(240, 240).Add<TouchStick>();
    Panel(stick, "Base", Palette::kInk.WithAlpha(0.28f), Image::kRound)
        .Size(184, 184)
        ->SetBorder({3, kWhite.WithAlpha(0.55f)});
    const auto knob = Knob(stick, "Knob", 84);
    knob->SetAlpha(0.9f);
    stick->m_Knob = knob.Frame();
    return stick;
}

Widget<TouchLookField> LookField(Object& parent, std::string name) {
    return Box(parent, std::move(name)).Fill().Add<TouchLookField>();
}

} // namespace tb::Kit
