/*
 * Builds the shopping cart, a panel within the market window, and the button in the title bar that
 * opens it. One MarketShoppingCart on the window's root is shared by all the parts: each builder
 * stores its texts and objects there and connects its buttons to it. BuildCart has to run after
 * the tabs are added, since it hooks into the tab buttons it finds. It answers the cart so that
 * the market's pages can be pointed at the same one.
 */
#include "content/computer/ComputerParts.h"
#include "management/market/CartMaxedIndicator.h"
#include "management/market/MarketShoppingCart.h"

#include "content/business/EveningHour.h"
namespace tb {
namespace {

using namespace AppKit;

// One line of the order. The stepper stores its count field in the item and reports changes to it,
// so the item must exist before the stepper is added.
void BuildRow(Object& root) {
    auto& item = root.Add<CartItem>();
    const auto row = AsCard(root).Row(Theme::kGap, {18, 8, 8, 8});
    const auto details = Kit::Column(row, "Details", 0).Grow();
    item.m_ProductNameText = Kit::Label(details, "Name", "", Theme::kStrong.OneLine());
    item.m_UnitPriceText = Kit::Label(details, "Unit", "", Theme::kCaption.OneLine());
    AddCountStepper(row, item);
    item.m_TotalPriceText = Kit::Label(row, "Total", "", kFigure.Sized(24)).Width(130);
    OnClick(Kit::IconButton(row, "Remove", "delete", Theme::kWell), item, &CartItem::RemoveProductFromCart);
}

void AddOpenButton(Object& tools, MarketShoppingCart& cart) {
    // The closed notice starts hidden and is made before the button, so it stands to the left of
    // it when shown.
    const auto closed = Kit::Row(tools, "Closed", 6).Hidden();
    Kit::Icon(closed, "Icon", "schedule", 24, Theme::kLoss);
    Kit::Label(closed, "Text", Words("marketClosed"), Theme::kCaption.Bold().Colored(Theme::kLoss)).MaxSize(170, 52);
    cart.m_ClosedMarketText = closed;

    const auto button = Kit::ColoredButton(tools, "Cart", Theme::kAccent, Words("cart"), "shopping_cart");
    const auto count = Kit::Panel(button, "Badge", Theme::kText, Image::kRound).Size(36, 36);
    cart.m_CartItemCountText = Kit::Label(count, "Count", "", Theme::kStrong.Sized(19).Colored(kWhite).Centered());
    // The running total sits inside the button, so the player sees it without opening the cart.
    cart.totalPriceText = Kit::Label(button, "Total", "", kFigure);
    // A lambda is needed here because OnClick binds only methods without arguments, and
    // SetEnableCartWindow takes one.
    button->onClick.Connect(&cart, [&cart] { cart.SetEnableCartWindow(true); });
}

void AddLines(Object& panel, MarketShoppingCart& cart) {
    const auto column = Kit::Column(panel, "Lines", 8).Grow();
    const auto header = Kit::Row(column, "Header");
    Kit::SecondaryButton(header, "Back", Words("back"), "arrow_back")->onClick.Connect(&cart, [&cart] {
        cart.SetEnableCartWindow(false);
    });
    Kit::Label(header, "Title", Words("yourOrder"), Theme::kHeading.OneLine()).Grow();
    OnClick(Kit::ColoredButton(header, "Clear", Theme::kCard, Words("clear"), "delete_sweep"), cart,
            &MarketShoppingCart::Clear);
    // The list starts empty: the cart gets the template and the content object and makes the lines
    // from them.
    cart.m_CartItems.m_Template = {"Line", BuildRow};
    cart.m_CartItems.m_Content = Kit::List(column, "List", 8).Grow()->Content();
    cart.m_EmptyText = AddEmptyNote(column, "emptyCart", "shopping_cart").Fill();
}

// The summary has a fixed width while the lines beside it grow, so the amounts keep their place at
// any window width.
void AddSummary(Object& panel, MarketShoppingCart& cart) {
    const auto summary = Kit::Panel(panel, "Summary", Theme::kCard).Width(380).Column(14, Theme::kPadding);
    cart.m_OrderTotalTexts = {AddFigure(summary, "goods")};
    cart.CurrentShippingCostText = AddFigure(summary, "shipping");
    Kit::Divider(summary);
    cart.m_TotalPriceTexts = {AddFigure(summary, "total", kFigure.Sized(34))};
    Kit::Divider(summary);
    cart.m_BalanceText = AddFigure(summary, "balance");
    cart.m_RemainingMoneyText = AddFigure(summary, "remaining");
    // Spare height goes above the note, which keeps it and the purchase button together at the
    // bottom.
    Kit::Spacer(summary);
    Kit::Label(summary, "Note", Words("deliveryNote"), Theme::kCaption.Centered());

    const auto buy = Kit::PrimaryButton(summary, "Purchase", Words("placeOrder"), "local_shipping").Height(64);
    OnClick(buy, cart, &MarketShoppingCart::Purchase);
    cart.m_PurchaseButton = buy;
    cart.m_EnoughMoneyTextColor = Theme::kGain;
    cart.m_NotEnoughMoneyTextColor = Theme::kLoss;
}

// The notice that the cart is full. The cap is written into the text once, here, so a capacity of
// 12 reads as "12" from then on; changing the cart's limit later would not change the words.
Ref<Object> AddFullNotice(Object& body, int cap) {
    const auto notice = Kit::Panel(body, "Cart Full", Theme::kDanger, Image::kRound).At(Anchor::kCenter).Hidden();
    // The indicator gets the canvas group of the very object it sits on.
    notice.Row(10, {26, 14}).Add<CartMaxedIndicator>().m_CanvasGroup = notice.Group();
    Kit::Icon(notice, "Icon", "production_quantity_limits", 28, kWhite);
    Kit::LocalizedLabel(notice, "Text", Words("cartFull"), Theme::kStrong.Colored(kWhite))
        ->SetArguments({std::to_string(cap)});
    return notice;
}

} // namespace

MarketShoppingCart& BuildCart(const Window& window, const AssetNode& tuning) {
    auto& cart = window.root.Add<MarketShoppingCart>();
    // The capacity must be set before AddFullNotice below, which takes it from the cart. At least
    // 1 is asked for, so that something can be ordered.
    cart.m_MaxItemCount = tuning["cartCapacity"].Int(1, 99);
    cart.m_StorePointPerEachItemPurchased = tuning["pointsPerBox"].Int(0, 1000);
    // The setting is an hour in the evening, so the flag below goes with it: the two together make
    // up the latest time.
    cart.m_LatestTimeForOrdering = EveningHour(tuning["lastOrderHourPm"]);
    cart.m_AM = false;
    AddOpenButton(window.tools, cart);

    const auto panel = Kit::Panel(window.body, "Cart", Theme::kWell, Theme::kCardRadius).Blocking().Hidden();
    panel.Row(kMargin, kMargin, Align::Stretch);
    cart.m_CartWindow = panel;
    AddLines(panel, cart);
    AddSummary(panel, cart);
    // The notice is a child of the body and not of the cart panel, so it can show while the cart
    // is put away.
    cart.m_CartMaxedIndicator = AddFullNotice(window.body, cart.m_MaxItemCount);

    // The cart lies over the tabs, so choosing one puts it away.
    for (const Ref<Button>& tab : window.tabButtons.GetAllInChildren<Button>())
        tab->onClick.Connect(&cart, [&cart] { cart.SetEnableCartWindow(false); });
    return cart;
}

} // namespace tb
