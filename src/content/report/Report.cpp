/*
 * Builds the day-end report and a separate bankruptcy menu on one screen object. The figures start
 * as empty labels, and the report component receives handles to them so that it can fill them in
 * later. The report and its animation must exist before the sections are added, because the
 * helpers write straight into their fields. Each button is connected to a method of the component
 * that owns its part of the screen.
 */
#include "content/report/Report.h"

#include "content/ui/Kit.h"
#include "management/report/Bankruptcy.h"
#include "management/report/DailyStatisticsScreen.h"
#include "management/report/DailyStatisticsScreenAnimation.h"

namespace tb {
namespace {

// Right-aligned on one line, so that the figures of a column end at the same edge whatever their
// length.
constexpr TextStyle kFigure = Theme::kStrong.Sized(23).Aligned(Anchor::kRight).OneLine();

LocalizationEntry Words(std::string key) { return {"Report", std::move(key)}; }

// Returns the value label, which stays empty until the report writes to it. The key does double
// duty: it names the row object and picks the caption from the "Report" table, so a new line needs
// a matching entry there. The caption grows and so pushes the value to the right edge.
Ref<Text> AddLine(Object& column, const std::string& key, const char* icon) {
    const auto row = Kit::Row(column, key, 10).Height(34);
    Kit::Icon(row, "Icon", icon, 24, Theme::kMutedText);
    Kit::Label(row, "Caption", Words(key), Theme::kBody.OneLine()).Grow();
    return Kit::Label(row, "Value", "", kFigure);
}

Ref<Text> AddTotal(Object& column, const std::string& key) {
    // Takes up the column's spare height, so the total sits at the bottom. The trade column has
    // four lines and the account column six, yet their totals line up.
    Kit::Spacer(column);
    Kit::Divider(column);
    const auto row = Kit::Row(column, key).Height(48);
    Kit::Label(row, "Caption", Words(key), Theme::kStrong.Sized(23).OneLine()).Grow();
    return Kit::Label(row, "Value", "", kFigure.Sized(32));
}

Object& AddColumn(Object& columns, const std::string& key, DailyStatisticsScreen& report) {
    const auto column = Kit::Panel(columns, key, Theme::kWell).Column(6, {20, 14, 20, 10}).Grow();
    Kit::Label(column, "Title", Words(key), Theme::kHeading.Colored(Palette::kDeepTeal));
    // Groups join this list in the order they are built: the card, the trade column, the account
    // column, then the footer. Moving a call changes that order for the animation.
    report.m_ScreenAnimation->m_UIElements.emplace_back(column.Group());
    return column;
}

void AddHeader(Object& card, DailyStatisticsScreen& report) {
    const auto header = Kit::Row(card, "Header", 16);
    Kit::Badge(header, "Badge", "bedtime", 64, Palette::kPlum);
    const auto titles = Kit::Column(header, "Titles", 0).Grow();
    report.m_DayText = Kit::LocalizedLabel(titles, "Day", {"HUD", "day"}, Theme::kTitle);
    Kit::Label(titles, "Title", Words("title"), Theme::kBody.Colored(Theme::kMutedText));

    // The report gets the whole row rather than its label, so the icon and the words appear
    // together.
    const auto saving = Kit::Row(header, "Saving", 6).Hidden();
    Kit::Icon(saving, "Icon", "save", 24, Theme::kPrimary);
    Kit::Label(saving, "Text", Words("saving"), Theme::kStrong.Colored(Theme::kPrimary).OneLine());
    report.m_SavingText = saving;
}

void AddFigures(Object& card, DailyStatisticsScreen& report) {
    // Stretching gives both columns the height of the taller one, which is the room that the
    // spacer in `AddTotal` fills.
    const auto columns = Kit::Box(card, "Figures").Row(16, 0, Align::Stretch);
    Object& trade = AddColumn(columns, "trade", report);
    report.m_TotalCustomerText = AddLine(trade, "customers", "groups");
    report.m_CheckoutIncomeText = AddLine(trade, "checkoutIncome", "point_of_sale");
    report.m_SupplyCostsText = AddLine(trade, "supplyCosts", "local_shipping");
    report.m_UpgradeCostsText = AddLine(trade, "upgradeCosts", "trending_up");
    report.m_TotalProfitText = AddTotal(trade, "profit");

    Object& account = AddColumn(columns, "account", report);
    report.m_YesterdayBalanceText = AddLine(account, "yesterday", "history");
    report.m_TotalRevenuesText = AddLine(account, "revenues", "south_west");
    report.m_TotalSpendingText = AddLine(account, "spending", "north_east");
    report.m_RentText = AddLine(account, "rent", "store");
    report.m_BillsText = AddLine(account, "bills", "bolt");
    report.m_TaxText = AddLine(account, "tax", "account_balance");
    report.m_BalanceText = AddTotal(account, "balance");
}

// Puts two alternative rows in one footer: the solvent row starts visible and the bankrupt one
// hidden. Both are built here, and the report only needs to switch between them.
void AddWaysOn(Object& card, DailyStatisticsScreen& report) {
    const auto footer = Kit::Column(card, "Footer");
    report.m_ScreenAnimation->m_UIElements.emplace_back(footer.Group());

    const auto solvent = Kit::Row(footer, "Solvent", 16);
    const auto waive = Kit::ColoredButton(solvent, "Free Tax", Theme::kAccent, Words("freeTax"), "smart_display");
    waive.Height(64).Grow()->onClick.Connect(&report, &DailyStatisticsScreen::FreeTax);
    const auto next = Kit::PrimaryButton(solvent, "Next Day", Words("nextDay"), "wb_sunny");
    next.Height(64).Grow()->onClick.Connect(&report, &DailyStatisticsScreen::StartNextDay);
    // The handle covers the row, so hiding it takes away the free-tax button as well as the
    // next-day button.
    report.m_StartNextDayButton = solvent;

    const auto bankrupt =
        Kit::Panel(footer, "Bankrupt", Theme::kDanger.Lighter(0.85f)).Row(16, {20, 12, 12, 12}).Hidden();
    const auto words = Kit::Column(bankrupt, "Words", 0).Grow();
    Kit::Label(words, "Title", Words("bankrupt"), Theme::kHeading.Colored(Theme::kLoss));
    Kit::Label(words, "Text", Words("bankruptNote"), Theme::kBody);
    const auto anew = Kit::DangerButton(bankrupt, "New Game", Words("newGame"), "replay").Size(280, 64);
    anew->onClick.Connect(&report, &DailyStatisticsScreen::StartNewGame);
    // Despite the field's name this is the whole panel, including its new-game button.
    report.m_BankruptedText = bankrupt;
}

// This menu has its own component and its own hidden modal, beside the report's modal and not
// inside it, so it can be shown while the report is hidden. It reuses the report's bankruptcy
// words, but its buttons call `BankruptcyCanvas`.
void AddBankruptcyMenu(Object& screen) {
    auto& canvas = screen.Add<BankruptcyCanvas>();
    const auto menu = Kit::Modal(screen, "Bankruptcy").Hidden();
    canvas.m_BankruptcyMenu = menu.Group();
    const auto card = Kit::Dialog(menu, "Card", Words("bankrupt"), "money_off");
    Kit::Label(card, "Text", Words("bankruptNote"), Theme::kBody);
    const auto buttons = Kit::Row(card, "Buttons");
    const auto quit = Kit::SecondaryButton(buttons, "Main Menu", {"Menus", "mainMenu"}, "home").Grow();
    quit->onClick.Connect(&canvas, &BankruptcyCanvas::QuitToMenu);
    const auto anew = Kit::DangerButton(buttons, "New Game", Words("newGame"), "replay").Grow();
    anew->onClick.Connect(&canvas, &BankruptcyCanvas::StartNewGame);
}

} // namespace

void BuildReport() {
    const auto screen = Kit::Screen("Report", SortingOrder::kReport);
    auto& report = screen.Add<DailyStatisticsScreen>();
    report.m_BankruptcyManager = screen.Add<BankruptcyManager>();
    report.m_PositiveTextColor = Theme::kGain;
    report.m_NeutralTextColor = Theme::kText;
    report.m_NegativeTextColor = Theme::kLoss;

    // Only the modal is hidden. The screen object, which carries the report and the bankruptcy
    // components, is left as it is.
    const auto modal = Kit::Modal(screen, "Modal").Hidden();
    report.m_ScreenAnimation = modal.Add<DailyStatisticsScreenAnimation>();
    const auto card = Kit::Card(modal, "Card").At(Anchor::kCenter, {0, 30}).Width(960).Column(16, Theme::kPadding);
    report.m_ScreenAnimation->m_UIElements.emplace_back(card.Group());
    AddHeader(card, report);
    AddFigures(card, report);
    AddWaysOn(card, report);
    AddBankruptcyMenu(screen);
}

} // namespace tb
