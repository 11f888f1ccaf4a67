#pragma once

#include "content/ui/Kit.h"
#include "management/computer/Apps.h"

/// The parts that the computer's apps share. Every key is an entry of the string table "Computer".
namespace tb::AppKit {

inline constexpr float kMargin = 16;
inline constexpr TextStyle kFigure = Theme::kStrong.Aligned(Anchor::kRight).OneLine();

LocalizationEntry Words(std::string key);

/// How an app shows on the taskbar and in its window's title.
struct AppLook {
    const char* name; // also its key
    const char* icon;
    Color color;
};

inline constexpr AppLook kMarket{"Market", "storefront", Palette::kOrange};
inline constexpr AppLook kManagement{"Management", "insights", Palette::kPlum};
inline constexpr AppLook kBank{"Bank", "account_balance", Palette::kSky};

/// A window under construction, for an app to fill.
struct Window {
    Object& root;
    Object& tabButtons;
    Object& tools; // the right end of the title bar
    Object& body;
};

/// A button with a default and a chosen look, both showing `key`.
Kit::Widget<Button> Choice(Object& parent, const std::string& key, std::string_view icon, Color ink, Color chosen,
                           std::vector<ChoiceLook>& choices);
/// Adds the tab and its button, and answers its page.
Kit::Widget<UiRect> AddTab(const Window& window, TabbedApp& app, const std::string& key, std::string_view icon);

/// Gives a row template's root the look of a card.
Kit::Widget<Image> AsCard(Object& root);
/// A caption on the left and its value on the right.
Kit::Widget<Text> AddFigure(Object& parent, const std::string& key, const TextStyle& style = kFigure);
Kit::Widget<LocalizedText> AddLocalizedFigure(Object& parent, const std::string& key);
/// What a list shows in place of its rows. It starts hidden.
Kit::Widget<UiRect> AddEmptyNote(Object& parent, const std::string& key, std::string_view icon);

template <class Owner, class Class>
void OnClick(const Kit::Widget<Button>& button, Owner& owner, void (Class::*action)()) {
    button->onClick.Connect(&owner, action);
}

} // namespace tb::AppKit
