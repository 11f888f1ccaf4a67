/*
 * Builds what the computer shows: a wallpaper, one window per app, and a taskbar with the app
 * buttons and the date. AddWindow makes the empty frame and registers its button and window with
 * the operating system under the app's name; the app builders then fill the frame. The desktop
 * starts hidden inside a screen object that stays active, which is where the bank keeps what must
 * go on running.
 */
#include "content/computer/ComputerParts.h"
#include "management/computer/ComputerOperatingSystem.h"
#include "management/day/ClockTexts.h"
#include "world/screen/GameScene.h"

namespace tb {
namespace {

using namespace AppKit;

constexpr int kSortingOrder = SortingOrder::kHud - 10; // the money and the clock stay in view
constexpr float kHudRoom = 82;
constexpr float kTaskbarHeight = 72;
constexpr float kTitleBarHeight = 68;
constexpr float kLeaveButtonWidth = 200;

void AddWallpaper(Object& desktop) {
    const auto wallpaper = Kit::Modal(desktop, "Wallpaper", Palette::kTeal);
    const auto logo = Kit::Column(wallpaper, "Logo", 4, Align::Center).At(Anchor::kCenter);
    Kit::Icon(logo, "Icon", "store", 150, Palette::kMint);
    Kit::Label(logo, "Name", "Tillbrook", Theme::kDisplay.Colored(Palette::kMint).Centered());
    Kit::Label(logo, "Hint", Words("pickAnApp"), Theme::kBody.Colored(Palette::kMint).Centered());
}

// The name is the link between the parts: the taskbar button opens by it, the close button closes
// by it, and the window carries it as WindowName. All three must be the same string.
Window AddWindow(Object& windows, Object& taskbar, ComputerOperatingSystem& system, const AppLook& look) {
    const std::string name = look.name;
    Choice(taskbar, name, look.icon, kWhite, look.color, system.m_AppIcons)->onClick.Connect(&system, [&system, name] {
        system.OpenApp(name);
    });

    const auto frame = Kit::Card(windows, name, Theme::kWell).Hidden();
    auto& window = frame.Add<AppWindow>();
    window.WindowName = name;
    system.m_AppWindows.emplace_back(window);
    // AddTab fetches this component from the frame, so it has to be added before any app fills the
    // window.
    frame.Add<TabManager>();

    const auto bar = Kit::Panel(frame, "Title Bar", Theme::kCard, Theme::kCardRadius);
    bar.Span(Anchor::kTopLeft, Anchor::kTopRight).Height(kTitleBarHeight).Row(10, {12, 0, 6, 0});
    Kit::Badge(bar, "Badge", look.icon, 44, look.color);
    Kit::Label(bar, "Title", Words(name), Theme::kHeading.OneLine());
    Kit::Gap(bar, 8);
    Object& tabButtons = Kit::Row(bar, "Tabs", 4);
    Kit::Spacer(bar);
    Object& tools = Kit::Row(bar, "Tools");
    Kit::IconButton(bar, "Close", "close", Theme::kWell)->onClick.Connect(&system, [&system, name] {
        system.CloseApp(name);
    });
    // The body leaves out the top 68, which the title bar covers.
    return {frame, tabButtons, tools, Kit::Box(frame, "Body").Fill({0, kTitleBarHeight, 0, 0})};
}

/// The game screen's own leave button, lifted onto the end of the taskbar.
void RaiseLeaveButton() {
    Object& button = Veltro::GameScene::Current().LeaveComputerBtn->Owner();
    // The button is 72 - 12 = 60 high and raised by 6, so it has 6 free above and below within the
    // taskbar.
    UiRect::Of(button).Place(Anchor::kBottomRight, {-12, -6}).SetSize({kLeaveButtonWidth, kTaskbarHeight - 12});
    // One step above the desktop's order, or the taskbar would cover the button.
    Kit::Screen(button, kSortingOrder + 1);
}

} // namespace

CanvasGroup& BuildDesktop(const AssetNode& tuning) {
    const auto screen = Kit::Screen("Computer Screen", kSortingOrder);
    const auto desktop = Kit::Box(screen, "Desktop").Hidden();
    auto& system = desktop.Add<ComputerOperatingSystem>();
    AddWallpaper(desktop);

    // The windows keep clear of the money and clock at the top and of the taskbar at the bottom,
    // where 72 + 8 leaves a small gap.
    Object& windows = Kit::Box(desktop, "Windows").Fill({12, kHudRoom, 12, kTaskbarHeight + 8});
    const auto taskbar = Kit::Panel(desktop, "Taskbar", Palette::kDeepTeal, 0);
    taskbar.Span(Anchor::kBottomLeft, Anchor::kBottomRight).Height(kTaskbarHeight);
    // The right padding of 232 is room for the leave button, which takes up 200 + 12 and isn't a
    // child of this row. That leaves 20 between it and the date.
    taskbar.Row(8, {12, 0, kLeaveButtonWidth + 32, 0});

    BuildMarketApp(AddWindow(windows, taskbar, system, kMarket), tuning["market"]);
    BuildManagementApp(AddWindow(windows, taskbar, system, kManagement), tuning);
    // The bank gets the screen and not the desktop as its active object, because the desktop is
    // hidden while the computer is not in use.
    BuildBankApp(AddWindow(windows, taskbar, system, kBank), screen, tuning["loanTermDays"]);

    // AddWindow puts the app buttons on the taskbar, so the spacer and the date must follow the
    // windows to end up on the right.
    Kit::Spacer(taskbar);
    const auto date = Kit::Label(taskbar, "Date", "", Theme::kBody.Colored(Palette::kMint).OneLine());
    date.Add<SystemDate>().m_DateText = date;
    RaiseLeaveButton();
    return desktop.Group();
}

} // namespace tb
