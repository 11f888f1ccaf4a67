/*
 * Builds the display that stays on screen during play: level at the top left, clock and balance at
 * the top right, and the finish-day prompt below them. The parts share the Chip shape and, for
 * level and balance, the same floating text and marker. Components placed on the widgets keep them
 * up to date, so the code here mostly links the two. The prompt also reaches into the day cycle
 * and the player, which is why those must exist first.
 */
#include "content/hud/Hud.h"

#include "content/ui/Kit.h"
#include "management/day/ClockTexts.h"
#include "management/day/DayCycleCanvas.h"
#include "management/day/DayCycleManager.h"
#include "management/day/NextDayInteraction.h"
#include "management/money/MoneyText.h"
#include "management/store/StorePointSlider.h"
#include "platform/input/Input.h"
#include "presentation/hud/InGameTextIndicator.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {
namespace {

constexpr float kMargin = 12;
constexpr float kChipHeight = 60;
// Kept free at the right edge, so the status row starts 84 units in and not at the usual margin.
constexpr float kPauseButtonRoom = 84;
// Pale shades, since the normal gain and loss colours are meant for light cards and these texts
// lie on dark glass.
constexpr Color kGainOnGlass = Color::Hex(0x8CF09A);
constexpr Color kLossOnGlass = Color::Hex(0xFF8A80);
constexpr TextStyle kFigure = Theme::kTitle.Colored(kWhite).OneLine();
constexpr TextStyle kNote = Theme::kStrong.Colored(kWhite).OneLine();

// The shared pill shape. Callers with a 46 unit badge pass a left padding of 7, because (60 - 46)
// / 2 = 7 leaves the same gap beside the badge as above and below it.
Kit::Widget<Image> Chip(Object& parent, std::string name, Insets padding) {
    return Kit::Panel(parent, std::move(name), Theme::kGlass, Image::kRound).Height(kChipHeight).Row(10, padding);
}

// Used as a template by both the level and the money chip. The plate's group is handed over so
// that background and text can fade as one.
void BuildFloatingText(Object& root) {
    UiRect::Of(root).SetHeight(38);
    auto& indicator = root.Add<InGameTextIndicator>();
    const auto plate = Kit::Panel(root, "Plate", Theme::kGlass, Image::kRound).At(Anchor::kCenter).Row(0, {16, 2});
    indicator.m_Plate = plate.Group();
    indicator.m_Text = Kit::Label(plate, "Text", "", kFigure.Sized(26));
    indicator.m_SuccessColor = kGainOnGlass;
    indicator.m_FailColor = kLossOnGlass;
}

/// Where floating texts start, so that they end just under the chip. Those that come together line up.
Ref<Object> AddFloatingMarker(Object& chip) {
    // Hanging from its top edge, the column grows downwards and its first text keeps its place
    // when more arrive.
    return Kit::Column(chip, "Changes", 0)
        .At(Anchor::kBottom, {0, InGameTextIndicator::m_HeightIncrease})
        .Pivot(Anchor::kTop)
        .Width(220);
}

void AddLevel(Object& screen) {
    const auto chip = Chip(screen, "Level", {7, 0, 24, 0}).At(Anchor::kTopLeft, Vec2(kMargin)).Width(290);
    auto& bar = chip.Add<StorePointSlider>();
    const auto badge = Kit::Panel(chip, "Badge", Theme::kAccent, Image::kRound).Size(46, 46);
    bar.m_StoreLevelText = Kit::LocalizedLabel(badge, "Number", {"HUD", "levelNumber"}, Theme::kHeading.Centered());
    const auto column = Kit::Column(chip, "Progress", 4).Grow();
    bar.txtStoreLevel = Kit::LocalizedLabel(column, "Caption", {"HUD", "storeLevel"}, kNote.Sized(19));
    // ProgressBar stores the bar's fill in the field passed to it, which is how the slider
    // component gets hold of it.
    Kit::ProgressBar(column, "Bar", bar.m_StorePointSlider, Theme::kAccent, kWhite.WithAlpha(0.22f)).Height(10);
    bar.m_StorePointIndicator = {"Floating Text", BuildFloatingText};
    bar.m_IndicatorPosition = AddFloatingMarker(chip);
}

void AddClock(Object& row) {
    const auto chip = Chip(row, "Clock", {20, 0});
    chip.Add<DayText>().m_DayText = Kit::LocalizedLabel(chip, "Day", {"HUD", "day"}, kNote.Colored(Palette::kMint));
    Kit::Panel(chip, "Rule", kWhite.WithAlpha(0.25f), 1).Size(2, 28);
    chip.Add<TimeText>().m_TimeText = Kit::Label(chip, "Time", "", kFigure).Width(134); // the digits vary in width
}

void AddMoney(Object& row) {
    const auto chip = Chip(row, "Money", {7, 0, 24, 0});
    Kit::Badge(chip, "Badge", "payments", 46, Palette::kLeaf);
    // The minimum width stops the chip from shrinking around a short balance, and the maximum
    // stops a long one from spreading across the screen.
    auto& money = Kit::Label(chip, "Balance", "", kFigure.Centered()).MinSize(112, 0).MaxSize(260).Add<MoneyText>();
    money.m_PositiveBalanceColor = kWhite;
    money.m_NegativeBalanceColor = kLossOnGlass;
    money.m_MoneyIndicator = {"Floating Text", BuildFloatingText};
    money.m_IndicatorPosition = AddFloatingMarker(chip);
}

void AddFinishDayPrompt(Object& screen) {
    const auto button = Kit::ColoredButton(screen, "Finish Day", Theme::kAccent, {"HUD", "finishDay"}, "bedtime");
    button.At(Anchor::kTopRight, {-kMargin, 160}).Hidden();
    // Taken from the input action, so the cap names the key that is really bound and no key is
    // written here.
    Kit::KeyCap(button, "Key", Input::Action("FinishDay").DisplayText());
    // The player is looked up when the button is pressed, not when it is built. The button itself
    // is passed as the owner of the connection.
    button->onClick.Connect(&*button, [] { PlayerInteraction::Instance()->OnFinishDay(); });

    auto& canvas = screen.Add<DayCycleCanvas>();
    canvas.m_FinishTheDayIndicator = button;
    // The interaction belongs to the day cycle and can't know this screen, so the link is made
    // from here. It needs the manager and its interaction to be set up already.
    DayCycleManager::Instance()->m_NextDayInteraction->m_DayCycleCanvas = canvas;
}

} // namespace

void BuildHud() {
    const auto screen = Kit::Screen("HUD", SortingOrder::kHud);
    AddLevel(screen);
    const auto status = Kit::Row(screen, "Status", 10).At(Anchor::kTopRight, {-kPauseButtonRoom, kMargin});
    AddClock(status);
    AddMoney(status);
    AddFinishDayPrompt(screen);
}

} // namespace tb
