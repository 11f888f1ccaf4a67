/*
 * Builds the parts that the computer's apps have in common: buttons with two looks, tabs with
 * their pages, cards, caption rows and empty notes. One key does several jobs at once, naming the
 * new object and picking its words from the string table. A tab is held together by its key too:
 * the button passes it to the app's Choose, and the page carries it as TabName. AddTab looks up
 * the TabManager on the window's root, so that component must be there first.
 */
#include "content/computer/AppKit.h"

namespace tb::AppKit {
namespace {

Ref<Object> AddLook(Object& button, const char* name, const std::string& key, std::string_view icon, Color fill,
                    Color ink) {
    const auto look = Kit::Panel(button, name, fill).Row(8, {18, 0}).Height(Theme::kTouchTarget);
    Kit::Icon(look, "Icon", icon, 26, ink);
    Kit::Label(look, "Label", Words(key), Theme::kStrong.Colored(ink).OneLine());
    return look;
}

Kit::Widget<UiRect> CaptionedRow(Object& parent, const std::string& key) {
    const auto row = Kit::Row(parent, key);
    Kit::Label(row, "Caption", Words(key), Theme::kBody.Colored(Theme::kMutedText).OneLine()).Grow();
    return row;
}

} // namespace

LocalizationEntry Words(std::string key) { return {"Computer", std::move(key)}; }

Kit::Widget<Button> Choice(Object& parent, const std::string& key, std::string_view icon, Color ink, Color chosen,
                           std::vector<ChoiceLook>& choices) {
    const auto button = Kit::BareButton(parent, key).Row(0);
    // Both looks are full rows of icon and label inside the one button, so choosing swaps objects
    // and recolours nothing.
    choices.push_back({key, AddLook(button, "Default", key, icon, kClear, ink),
                       AddLook(button, "Chosen", key, icon, chosen, kWhite)});
    choices.back().imgChoose->SetActive(false);
    return button;
}

Kit::Widget<UiRect> AddTab(const Window& window, TabbedApp& app, const std::string& key, std::string_view icon) {
    app.m_Tabs = window.root.Get<TabManager>();
    // The key is copied into the handler, as the caller's string is gone by the time of a click,
    // while the app is held by reference.
    Choice(window.tabButtons, key, icon, Theme::kMutedText, Theme::kPrimary, app.m_TabButtons)
        ->onClick.Connect(&app, [&app, key] { app.Choose(key); });
    const auto page = Kit::Box(window.body, key).Hidden();
    page.Add<WindowTab>().TabName = key;
    return page;
}

Kit::Widget<Image> AsCard(Object& root) {
    UiRect::Of(root);
    Image& face = root.Add<Image>(Theme::kCard, Theme::kControlRadius);
    face.SetBorder({1.5f, Theme::kLine});
    return face;
}

Kit::Widget<Text> AddFigure(Object& parent, const std::string& key, const TextStyle& style) {
    // The caption grows, which pushes the value to the right end of the row.
    return Kit::Label(CaptionedRow(parent, key), "Value", "", style);
}

Kit::Widget<LocalizedText> AddLocalizedFigure(Object& parent, const std::string& key) {
    return Kit::LocalizedLabel(CaptionedRow(parent, key), "Value", {}, kFigure);
}

Kit::Widget<UiRect> AddEmptyNote(Object& parent, const std::string& key, std::string_view icon) {
    const auto note = Kit::Box(parent, key).Column(8, kMargin, Align::Center, Align::Center).Hidden();
    Kit::Icon(note, "Icon", icon, 56, Palette::kSteel);
    Kit::Label(note, "Text", Words(key), Theme::kStrong.Colored(Theme::kMutedText).Centered());
    return note;
}

} // namespace tb::AppKit
