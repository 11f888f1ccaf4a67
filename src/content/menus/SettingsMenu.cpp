/*
 * Builds two independent settings screens out of the same kind of line: icon, label, then control.
 * BuildSettingsMenu connects its controls straight to SettingsMenuManager, which also keeps
 * references to them. BuildTouchSettings instead puts Graphics, Sensitivity and SettingTND next to
 * their controls and hands the controls over. The figures beside the sliders and the touch
 * screen's quality level start out empty.
 */
#include "content/menus/SettingsMenu.h"

#include "content/menus/MenuParts.h"
#include "presentation/settings/SettingsMenuManager.h"
#include "presentation/settings/TouchSettings.h"

namespace tb {
namespace {

constexpr float kControlWidth = 300;
constexpr float kFigureWidth = 56;

/// An icon and a label; the control goes after them.
Object& Line(Object& parent, std::string name, const char* key, std::string_view icon) {
    const auto line = Kit::Row(parent, std::move(name), 14);
    Kit::Icon(line, "Icon", icon, 28, Theme::kPrimary);
    Kit::Label(line, "Label", MenuText(key)).Grow();
    return line;
}

// Creates two widgets, so the text comes back through the reference and the slider as the result.
// The figure is added first and therefore precedes the slider in the row. Nothing here links the
// two; whoever owns both has to write the figure.
Ref<Slider> SliderWithFigure(Object& line, float min, float max, Ref<Text>& figure) {
    figure = Kit::Label(line, "Value", {}, Theme::kStrong.Aligned(Anchor::kRight)).Width(kFigureWidth);
    return Kit::Slider(line, "Slider", min, max).Width(kControlWidth);
}

void AddDropdowns(Object& lines, SettingsMenuManager& menu) {
    std::vector<std::string> languages;
    // Language names are used as the locale gives them, so this list needs no rebuilding when the
    // language changes, unlike the quality levels below.
    for (const Locale& locale : Localization::AvailableLocales())
        languages.push_back(locale.name);
    menu.m_LanguageSetting =
        Kit::Dropdown(Line(lines, "Language", "language", "language"), "Dropdown", languages).Width(kControlWidth);
    menu.m_LanguageSetting->onValueChanged.Connect(&menu, &SettingsMenuManager::SetLanguage);

    Dropdown& quality =
        *Kit::Dropdown(Line(lines, "Quality", "graphics", "auto_awesome"), "Dropdown").Width(kControlWidth);
    // The lambda is copied into the locale signal and runs long after this function has returned.
    // That works because it refers to the dropdown itself and not to a local variable.
    const auto nameLevels = [&quality] {
        const auto name = [](const char* key) { return Localization::Get(MenuText(key).entry); };
        quality.SetOptions({name("low"), name("medium"), name("high")});
    };
    // The first call fills the list now; the connection below only renames the levels on later
    // language changes.
    nameLevels();
    Localization::OnLocaleChanged().Connect(&quality, nameLevels);
    quality.onValueChanged.Connect(&menu, &SettingsMenuManager::SetQuality);
    menu.m_QualitySetting = quality;
}

void AddSliders(Object& lines, SettingsMenuManager& menu) {
    menu.m_FOVSetting =
        SliderWithFigure(Line(lines, "Field Of View", "fieldOfView", "visibility"), 45, 90, menu.m_FOVText);
    menu.m_FOVSetting->onValueChanged.Connect(&menu, &SettingsMenuManager::SetFOV);
    menu.m_MouseSensitivitySetting =
        SliderWithFigure(Line(lines, "Sensitivity", "sensitivity", "speed"), 0.05f, 1.5f, menu.m_SensitivityText);
    menu.m_MouseSensitivitySetting->onValueChanged.Connect(&menu, &SettingsMenuManager::SetSensitivity);
}

void AddToggles(Object& lines, SettingsMenuManager& menu) {
    // Takes the setter as a member pointer, so one helper serves all three toggles, and returns
    // the toggle for the manager to keep.
    const auto add = [&](std::string name, const char* key, const char* icon, void (SettingsMenuManager::*set)(bool)) {
        const auto toggle = Kit::Toggle(Line(lines, std::move(name), key, icon), "Toggle");
        toggle->onValueChanged.Connect(&menu, set);
        return toggle;
    };
    menu.m_InvertYAxisToggle = add("Invert Y", "invertY", "swap_vert", &SettingsMenuManager::InvertYAxis);
    menu.m_InvertXAxisToggle = add("Invert X", "invertX", "swap_horiz", &SettingsMenuManager::InvertXAxis);
    menu.m_FullscreenToggle = add("Full Screen", "fullScreen", "fullscreen", &SettingsMenuManager::SetFullscreen);
}

void AddQualitySelector(Object& card) {
    Object& line = Line(card, "Graphics", "graphics", "auto_awesome");
    const auto selector = Kit::Row(line, "Selector").Width(kControlWidth);
    auto& graphics = line.Add<Graphics>();
    // The arrows get only their click sound here. Graphics receives both of them and the empty
    // level text between them.
    graphics.btnLeft = Clicking(Kit::IconButton(selector, "Left", "chevron_left"));
    graphics.txtGraphics = Kit::LocalizedLabel(selector, "Level", {}, Theme::kHeading.Centered()).Grow();
    graphics.btnRight = Clicking(Kit::IconButton(selector, "Right", "chevron_right"));
}

} // namespace

SettingsMenuManager& BuildSettingsMenu() {
    // Ten above the pause screen's order, because this menu is opened from there and has to cover
    // it.
    const auto screen = Kit::Screen("Settings", SortingOrder::kPause + 10);
    auto& menu = screen.Add<SettingsMenuManager>();
    menu.m_Menu = Kit::Modal(screen, "Menu").Hidden();
    const auto card = Kit::Dialog(*menu.m_Menu, "Card", MenuText("settings"), "settings", 780);
    const auto lines = Kit::Column(card, "Lines", 6);
    AddDropdowns(lines, menu);
    AddSliders(lines, menu);
    AddToggles(lines, menu);

    const auto buttons = Kit::Row(card, "Buttons");
    const auto back = Clicking(Kit::SecondaryButton(buttons, "Back", MenuText("back"), "arrow_back").Grow());
    // Back only disables the manager; SaveSettings is called by the other button alone.
    back->onClick.Connect(&menu, [&menu] { menu.SetEnable(false); });
    Bind(Kit::PrimaryButton(buttons, "Save", MenuText("save"), "save").Grow(), menu,
         &SettingsMenuManager::SaveSettings);
    return menu;
}

Object& BuildTouchSettings() {
    // Only the panel is hidden, not its screen, and the panel is what the caller gets back to show
    // later.
    const auto panel = Kit::Modal(Kit::Screen("Touch Settings", SortingOrder::kModal), "Panel").Hidden();
    const auto card = Kit::Dialog(panel, "Card", MenuText("settings"), "tune", 700);
    AddQualitySelector(card);
    Object& line = Line(card, "Sensitivity", "lookSpeed", "speed");
    auto& sensitivity = line.Add<Sensitivity>();
    sensitivity.slider = SliderWithFigure(line, 0.1f, 1, sensitivity.txtSensitivity);
    panel.Add<SettingTND>().btnOK = Clicking(Kit::PrimaryButton(card, "OK", MenuText("ok"), "check"));
    return panel;
}

} // namespace tb
