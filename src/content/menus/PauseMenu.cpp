/*
 * Builds the pause screen and a separate HUD screen, and wires both to one EscapeMenuManager.
 * BuildPauseMenu creates that manager first, because the later steps fill its fields and bind
 * buttons to its methods. Both settings screens are built along the way and handed to it.
 */
#include "content/menus/PauseMenu.h"

#include "content/menus/MenuParts.h"
#include "content/menus/SettingsMenu.h"
#include "content/services/NativeAds.h"
#include "platform/input/Input.h"
#include "presentation/menus/EscapeMenuManager.h"
#include "presentation/settings/CameraSettings.h"
#include "presentation/settings/SettingsMenuManager.h"
#include "presentation/settings/TouchSettings.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {
namespace {

using Menu = EscapeMenuManager;

void AddCard(Menu& menu) {
    menu.m_Menu = Kit::Modal(menu.Owner(), "Menu").Hidden();
    const auto card = Kit::Dialog(*menu.m_Menu, "Card", MenuText("paused"), "pause", 440);
    Bind(Kit::PrimaryButton(card, "Continue", MenuText("resume"), "play_arrow").Height(68), menu, &Menu::Continue);
    Bind(Kit::SecondaryButton(card, "Settings", MenuText("settings"), "settings"), menu, &Menu::Settings);
    Bind(Kit::SecondaryButton(card, "Save", MenuText("save"), "save"), menu, &Menu::Save);
    Bind(Kit::SecondaryButton(card, "Main Menu", MenuText("mainMenu"), "home"), menu, &Menu::MainMenu);
    Bind(Kit::DangerButton(card, "Quit", MenuText("quit"), "power_settings_new"), menu, &Menu::Quit);
    // The ad is a child of the modal, not of the card, so it is placed against the modal's right
    // side and is hidden together with it.
    BuildSmallNativeAd(*menu.m_Menu).At(Anchor::kRight, {-Theme::kPadding, 0});
}

Kit::Widget<Button> HudButton(Object& column, std::string name, std::string_view icon) {
    const auto button = Kit::BareButton(column, std::move(name), Theme::kGlass, Image::kRound).Size(60, 60);
    Kit::Icon(button, "Icon", icon, 32, kWhite);
    return button;
}

void AddHudButtons(Menu& menu) {
    const auto screen = Kit::Screen("Menu Buttons", SortingOrder::kHud);
    const auto column = Kit::Column(screen, "Column", 10, Align::Center).At(Anchor::kTopRight, {-12, 12});
    menu.m_HudButtons = column;
    Bind(HudButton(column, "Pause", "pause"), menu, &Menu::Pause);
    // The key's text is read once, while building.
    menu.m_KeyboardOnly = Kit::KeyCap(column, "Key", Input::Action("Cancel").DisplayText());

    auto& ingame = screen.Add<Ingame>();
    ingame.escapeMenuManager = menu;
    // Only the click sound is connected here, unlike Pause, which is also bound to a menu method;
    // Ingame gets the button itself.
    ingame.btnSetting = Clicking(HudButton(column, "Settings", "tune"));
    menu.m_TouchOnly = ingame.btnSetting->Owner();
}

} // namespace

void BuildPauseMenu() {
    Object& camera = *PlayerInteraction::Instance()->m_MainCamera;
    // CameraSettings sits on the camera object and is given the ViewCamera of that same object.
    camera.Add<CameraSettings>().m_FPSCam = camera.Get<ViewCamera>();

    auto& menu = Kit::Screen("Pause", SortingOrder::kPause).Add<Menu>();
    menu.m_SettingsMenu = BuildSettingsMenu();
    menu.setting = BuildTouchSettings();
    AddCard(menu);
    AddHudButtons(menu);
}

} // namespace tb
