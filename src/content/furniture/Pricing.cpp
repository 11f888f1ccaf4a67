/*
 * Sets up prices: the managers that change and judge them, the menu in which the player sets one,
 * and the notice that lists changed costs. Numbers come from a tuning file and are checked against
 * their ranges as they are read. The builders here create the widgets and hand them to the
 * components that fill them later, which is why many labels start empty. The player must exist
 * before BuildPricing runs, since the menu adds its interaction to the player's object.
 */
#include "content/furniture/Furnishing.h"
#include "content/ui/Kit.h"
#include "platform/assets/Assets.h"
#include "platform/drawing/Painter.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/pricing/PriceChangeNotification.h"
#include "world/pricing/PriceEvaluationManager.h"
#include "world/pricing/PriceManager.h"
#include "world/pricing/PricingInteraction.h"
#include "world/pricing/SettingPriceCanvas.h"

namespace tb {

namespace {

// Reads points as time and value pairs in strictly rising order of time. Times of 0, 50, 50 are
// refused at the third point, and an empty list is refused as a whole.
Curve ReadChanceCurve(const AssetNode& node) {
    Curve curve;
    for (const AssetNode& item : node.Items()) {
        const Vec2 key = item.Vec2();
        // The check stands before the push, so that it compares with the previous point and not
        // with itself.
        item.Require(curve.keys.empty() || key.x > curve.keys.back().time, "must come after the point before it");
        curve.keys.push_back({key.x, key.y});
    }
    node.Require(!curve.keys.empty(), "must hold a point");
    return curve;
}

void BuildManagers(Object& object) {
    const AssetNode tuning = Assets::Load("tuning/prices.json");
    PriceManager& prices = object.Add<PriceManager>();
    prices.m_MinDayToChangeBasePrice = tuning["minDayGap"].Int(0, 1000);
    // The lower bound is the value just read, so the longest gap can't be shorter than the
    // shortest. With a minimum of 3, this accepts 3 to 1000.
    prices.m_MaxDayToChangeBasePrice = tuning["maxDayGap"].Int(prices.m_MinDayToChangeBasePrice, 1000);
    prices.m_DailyChanceToChangeBasePrice = tuning["dailyChancePercent"].Float(0, 100);
    prices.m_MaxNumberOfProductsPerDayToChangeBasePrice = tuning["mostProductsADay"].Int(1, 6);
    prices.m_NewPriceClampPercentage = tuning["largestStepPercent"].Float(0, 99);
    PriceEvaluationManager& evaluation = object.Add<PriceEvaluationManager>();
    evaluation.m_PurchaseChanceCurveForCheapPrice = ReadChanceCurve(tuning["cheapChance"]);
    evaluation.m_PurchaseChanceCurveForExpensivePrice = ReadChanceCurve(tuning["expensiveChance"]);
}

// Builds a tile with a fixed, translated caption over an empty value, and returns the value for
// the menu to fill. The caption has to be looked up by name if it is needed too, as BuildMenu does
// for the market price.
Kit::Widget<Text> AddFigure(Object& row, const char* name, const char* key, Color back, Color ink) {
    const auto tile = Kit::Panel(row, name, back).Column(2, {10, 10}).Grow();
    Kit::Label(tile, "Caption", {"Pricing", key}, Theme::kCaption.Colored(ink.WithAlpha(0.8f)).Centered().OneLine());
    return Kit::Label(tile, "Value", "", Theme::kHeading.Colored(ink).Centered().OneLine());
}

void AddProductHeader(Object& card, SettingPriceCanvas& menu) {
    const auto header = Kit::Row(card, "Product", 16);
    menu.m_ProductIcon = Kit::Picture(header, "Icon", {}, Vec2(84));
    const auto names = Kit::Column(header, "Names", 2).Grow();
    menu.m_ProductName = Kit::Label(names, "Name", "", Theme::kTitle.OneLine());
    const auto stock = Kit::Row(names, "Stock", 6);
    Kit::Label(stock, "Caption", {"Pricing", "onShelf"}, Theme::kCaption);
    menu.m_CountProductText = Kit::Label(stock, "Count", "", Theme::kCaption.Bold());
}

void BuildMenu() {
    const auto screen = Kit::Screen("Price Menu", SortingOrder::kPanels + 50);
    SettingPriceCanvas& menu = screen.Add<SettingPriceCanvas>();
    // The interaction lives on the player's object and not on this screen, so the menu keeps a
    // reference to it.
    menu.m_PricingInteraction = PlayerInteraction::Instance()->Owner().Add<PricingInteraction>();
    const auto modal = Kit::Modal(screen, "Menu", Theme::kDim.WithAlpha(0.35f)).Hidden();
    // The component sits on the screen and the modal below it starts hidden, so hiding the menu
    // leaves the component's own object active.
    menu.m_Menu = modal;
    const auto card = Kit::Card(modal, "Card").At(Anchor::kCenter).Width(600).Column(16, Theme::kPadding);
    AddProductHeader(card, menu);

    const auto figures = Kit::Row(card, "Figures");
    menu.m_AvgCostText = AddFigure(figures, "Cost", "averageCost", Theme::kWell, Theme::kText);
    menu.m_MarketPriceText = AddFigure(figures, "Market", "marketPrice", Theme::kWell, Theme::kText);
    // This path is made of the tile name passed to AddFigure and the caption name used inside it.
    // Renaming either one means changing it here as well.
    menu.m_MarketPrice = figures.Owner().Find("Market/Caption")->Get<LocalizedText>();
    menu.m_ProfitText = AddFigure(figures, "Profit", "profit", Palette::kInk, kWhite);
    // Both colours are lightened because the profit tile is dark, unlike the other two.
    menu.m_ProfitColor = Palette::kLeaf.Lighter(0.35f);
    menu.m_LossColor = Palette::kCoral.Lighter(0.2f);

    menu.m_PriceText = Kit::Label(card, "Price", "", Theme::kDisplay.Colored(Palette::kDeepTeal).Centered().OneLine());
    const auto control = Kit::Row(card, "Control");
    menu.btnReduce = Kit::IconButton(control, "Less", "remove");
    menu.m_PriceSliderPriceInput = Kit::Slider(control, "Slider").Grow();
    menu.btnInCrease = Kit::IconButton(control, "More", "add");
    Kit::PrimaryButton(card, "Done", {"Pricing", "done"}, "check")
        ->onClick.Connect(&menu, &SettingPriceCanvas::CloseMenu);
}

// Draws the icon in white so that a tint can colour it. At 46 pixels in a 48 pixel sprite it keeps
// a pixel free on each side.
Sprite ArrowIcon(const char* name) {
    return Sprite::Generate(48, 48, [name](Painter& painter) { painter.Icon(name, Vec2(24), 46, kWhite); });
}

void BuildChangeRow(Object& object) {
    // Static, so the two sprites are painted once, for the first row, and shared by the rows after
    // it.
    static const Sprite up = ArrowIcon("trending_up"), down = ArrowIcon("trending_down");
    Kit::Widget(UiRect::Of(object)).Row(10);
    DynamicPriceProduct& row = object.Add<DynamicPriceProduct>();
    row.m_IndicatorIcon = Kit::Picture(object, "Mark", up, Vec2(28));
    row.m_ProductName = Kit::Label(object, "Name", "", Theme::kStrong.OneLine()).Grow();
    row.m_IncreasedPriceIcon = up;
    row.m_DecreasedPriceIcon = down;
    // These are costs to the shop, so a rise takes the colour of a loss and a fall that of a gain.
    row.m_IncreasedPriceColor = Theme::kLoss;
    row.m_DecreasedPriceColor = Theme::kGain;
}

void BuildChangeNotice() {
    const auto screen = Kit::Screen("Price Changes", SortingOrder::kNotices);
    // The card lies over the game while it goes on, so it is set not to block input.
    const auto card =
        Kit::Card(screen, "Card").At(Anchor::kRight, {-16, -60}).Width(360).Column(8, 16).Blocking(false).Hidden();
    Kit::Label(card, "Title", {"Pricing", "costsChanged"}, Theme::kCaption.Bold());
    PriceChangeNotification& notice = screen.Add<PriceChangeNotification>();
    notice.m_NotificationWindow = card.Group();
    notice.m_Content = card;
    notice.m_Row = {"Row", BuildChangeRow};
    // The first row comes from the same template as later ones, so they look alike. It is made
    // after the title, which puts it below the title in the column.
    notice.m_FirstProduct = notice.m_Row.Instantiate(card.Owner()).Get<DynamicPriceProduct>();
}

} // namespace

void BuildPricing() {
    BuildManagers(Object::Create("Prices"));
    BuildMenu();
    BuildChangeNotice();
}

} // namespace tb
