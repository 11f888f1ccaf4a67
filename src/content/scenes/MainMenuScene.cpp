/*
 * Assembles the main menu scene: the save, catalogue and sounds, an evening street with a drifting
 * camera, the settings menu, and a screen with the menu card, an ad and a hidden confirmation. The
 * buttons all call one `MainMenuManager`, which is added before the helpers that store handles in
 * it.
 */
#include "content/scenes/MainMenuScene.h"

#include "content/catalogue/Catalogue.h"
#include "content/menus/MenuParts.h"
#include "content/menus/SettingsMenu.h"
#include "content/save/Save.h"
#include "content/services/NativeAds.h"
#include "content/sounds/Sounds.h"
#include "content/street/Street.h"
#include "foundation/save/SaveManager.h"
#include "platform/drawing/Camera.h"
#include "platform/input/Input.h"
#include "presentation/menus/MainMenuManager.h"
#include "presentation/settings/SettingsMenuManager.h"

namespace tb {
namespace {

using Menu = MainMenuManager;

// A decimal hour: 0.6 of an hour is 36 minutes, so 18.6 means 18:36.
constexpr float kHour = 18.6f;

void BuildView() {
    BuildTownBackdrop(kHour);
    Object& camera = Object::Create("Camera", {-4.5f, 1.7f, -9}, Euler(-6, 12, 0));
    camera.Add<ViewCamera>();
    // The camera drifts 1 m sideways, 0.1 m up and 0.4 m back, then retraces its path. Returning
    // the same way keeps the endless loop from jumping.
    camera.TweenPosition({-3.5f, 1.8f, -9.4f}, 14).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

void AddCard(Menu& menu) {
    const auto card =
        Kit::Card(menu.Owner(), "Card", Palette::kCream).At(Anchor::kLeft, {56, 0}).Width(420).Column(14, 32);
    Kit::Badge(card, "Logo", "storefront", 96);
    Kit::Label(card, "Title", "Tillbrook", Theme::kDisplay.Colored(Palette::kDeepTeal).Centered());
    Kit::Label(card, "Tagline", MenuText("tagline"), Theme::kBody.Colored(Theme::kMutedText).Centered());
    Kit::Gap(card, 4);
    // The manager keeps a handle to this button alone; the others are only connected.
    menu.m_ContinueButton =
        Bind(Kit::PrimaryButton(card, "Continue", MenuText("resume"), "play_arrow").Height(68), menu, &Menu::Continue);
    Bind(Kit::ColoredButton(card, "New Game", Theme::kAccent, MenuText("newGame"), "add_business"), menu,
         &Menu::TryNewGame);
    Bind(Kit::SecondaryButton(card, "Settings", MenuText("settings"), "settings"), menu, &Menu::Settings);
    Bind(Kit::SecondaryButton(card, "Quit", MenuText("quit"), "power_settings_new"), menu, &Menu::Quit);
}

// The question before a new game. The card's button goes to `TryNewGame`, and only the Start
// button here is connected to `NewGame`, so keep the two apart when changing either.
void AddConfirmation(Menu& menu) {
    menu.m_ApproveNewGameMenu = Kit::Modal(menu.Owner(), "Confirm").Hidden();
    const auto card = Kit::Dialog(*menu.m_ApproveNewGameMenu, "Card", MenuText("newGameTitle"), "restart_alt");
    Kit::Label(card, "Text", MenuText("newGameText"));
    const auto buttons = Kit::Row(card, "Buttons");
    Bind(Kit::SecondaryButton(buttons, "Cancel", MenuText("cancel")).Grow(), menu, &Menu::DisapproveNewGame);
    Bind(Kit::DangerButton(buttons, "Start", MenuText("startOver")).Grow(), menu, &Menu::NewGame);
}

void Build() {
    BuildSave();
    BuildCatalogue();
    BuildSounds();
    BuildView();
    BuildSettingsMenu();

    const auto screen = Kit::Screen("Main Menu", SortingOrder::kPanels);
    screen.Add<FreePointer>();
    auto& menu = screen.Add<Menu>();
    AddCard(menu);
    // Offsets count right and down, so a negative value on both axes pulls the ad in from the
    // corner.
    BuildLargeNativeAd(screen).At(Anchor::kBottomRight, Vec2(-Theme::kPadding));
    AddConfirmation(menu);
}

} // namespace

SceneDefinition MainMenuScene() {
    StartOrder order;
    // The save manager starts first so that the save is there before the settings manager starts.
    order.Then<SaveManager, SettingsMenuManager>();
    return {"Main Menu", Build, order};
}

} // namespace tb
