/*
 * Builds the market, with one tab for products and one for furniture, both selling into a single
 * cart. FillCard lays out what the two kinds of card have in common and answers the places where
 * each adds its own details. The viewers get templates, content objects and the cart, and make the
 * cards from them. The count stepper here also serves the lines of the cart, which is why it takes
 * the base class SalesUIElement.
 */
#include "content/computer/ComputerParts.h"
#include "management/market/FurnituresViewer.h"
#include "management/market/MarketShoppingCart.h"
#include "management/market/ProductViewer.h"
#include "presentation/localization/EnumNames.h"

namespace tb {
namespace {

using namespace AppKit;

constexpr Vec2 kCardSize{390, 186};

// Holds references into a card that FillCard has just built, for the caller to use at once while
// it finishes that card.
struct CatalogueCard {
    Object& details; // the column between the picture and the price
    Object& price;   // the row that ends in the unit price
};

// Fills the fields that both item classes have and binds the item's own AddToCart. The item must
// already be on the root, and its name text is left to the caller.
template <class Item> CatalogueCard FillCard(Object& root, Item& item) {
    const auto card = AsCard(root).Column(8, 12);
    const auto top = Kit::Row(card, "Top", 10).Grow();
    const auto well = Kit::Panel(top, "Well", Palette::kCream).Size(96, 96);
    // At 88 within a well of 96, the picture keeps a margin of 4 on each side.
    item.m_ProductIcon = Kit::Picture(well, "Icon", {}, Vec2(88)).At(Anchor::kCenter);
    Object& details = Kit::Column(top, "Details", 2).Grow();

    const auto prices = Kit::Column(top, "Prices", 0, Align::End);
    Object& price = Kit::Row(prices, "Price", 0);
    item.m_UnitPriceText = Kit::Label(price, "Unit", "", kFigure.Sized(24));
    Kit::Label(prices, "Each", Words("each"), Theme::kCaption.OneLine());

    const auto bottom = Kit::Row(card, "Bottom", 10);
    AddCountStepper(bottom, item);
    // The button gets no words of its own; the total price serves as its label, so it tells what
    // the click will cost.
    const auto add = Kit::PrimaryButton(bottom, "Add", "", "add_shopping_cart").Grow();
    item.m_TotalPriceText = Kit::Label(add, "Total", "", Theme::kStrong.Colored(kWhite).OneLine());
    OnClick(add, item, &Item::AddToCart);
    return {details, price};
}

void BuildProductCard(Object& root) {
    auto& item = root.Add<SalesItem>();
    const CatalogueCard card = FillCard(root, item);
    item.m_ProductBrandText = Kit::Label(card.details, "Brand", "", Theme::kCaption.OneLine());
    // A width of 1000 is more than the whole card's 390, so in effect only the height is limited,
    // which keeps long names from pushing the facts down.
    item.m_ProductNameText = Kit::Label(card.details, "Name", "", Theme::kStrong).MaxSize(1000, 52);

    const auto facts = Kit::Row(card.details, "Facts", 4);
    Kit::Icon(facts, "Box", "inventory_2", 18, Theme::kMutedText);
    item.m_ProductAmountText = Kit::Label(facts, "Amount", "", Theme::kCaption.Bold().OneLine());
    Kit::Gap(facts, 2);
    item.m_ProductStorageTypeText = Kit::LocalizedLabel(facts, "Display", {}, Theme::kCaption.OneLine());

    item.m_PriceChangeIndicator = Kit::Icon(card.price, "Change", "arrow_upward", 22).Hidden();
    // FillCard has already put the price in this row, so the arrow is moved to the front to stand
    // before it.
    item.m_PriceChangeIndicator->Owner().SetSiblingIndex(0);
    item.m_IncreasedPriceArrow = Kit::IconTag("arrow_upward");
    item.m_DecreasedPriceArrow = Kit::IconTag("arrow_downward");
    // The player is the buyer here, so a rise gets the colour of a loss and a drop that of a gain.
    item.m_IncreasedPriceColor = Theme::kLoss;
    item.m_DecreasedPriceColor = Theme::kGain;
}

void BuildFurnitureCard(Object& root) {
    auto& item = root.Add<FurnitureSalesItem>();
    item.m_ProductNameText = Kit::Label(FillCard(root, item).details, "Name", "", Theme::kStrong);
}

/// The filter matches the options past the first by their text, the names of `table`'s keys, so the player reads
/// that table's words for them instead.
Ref<Dropdown> AddFilter(Object& parent, const std::string& key, const std::string& table,
                        std::span<const char* const> values) {
    const auto dropdown = Kit::Dropdown(parent, key).Width(280);
    // The key and the table are copied into the handler, but a span copies only a pointer and a
    // length. The array of names must therefore outlive the dropdown, as the constant tables
    // passed in do.
    const auto fill = [&filter = *dropdown, key, table, values] {
        std::vector<std::string> options{Localization::Get(Words(key))};
        // Both lists start with the entry for no filter and then grow in step, so an index means
        // the same in each. Two values give three entries in both.
        std::vector<std::string> shown = options;
        for (const char* value : values) {
            options.emplace_back(value);
            shown.push_back(Localization::Get({table, value}));
        }
        filter.SetOptions(std::move(options), std::move(shown));
    };
    dropdown.Get<Image>()->SetColor(Theme::kCard);
    // Runs once for the current language and again whenever the language changes, since the texts
    // are plain strings that don't translate themselves.
    fill();
    Localization::OnLocaleChanged().Connect(&*dropdown, fill);
    return dropdown;
}

void FillProductsTab(const Kit::Widget<UiRect>& page, MarketShoppingCart& cart) {
    // The filters keep their height at the top, and the list grows into what is left below them.
    page.Column(0);
    auto& viewer = page.Add<ProductViewer>();
    const auto filters = Kit::Box(page, "Filters").Row(Theme::kGap, {kMargin, 10, kMargin, 6});
    // The search field takes the width that the two dropdowns, at 280 each, leave over.
    viewer.m_SearchBar = Kit::InputField(filters, "Search", Words("search"), Theme::kBody).Grow();
    viewer.m_SearchBar->Get<Image>()->SetColor(Theme::kCard);
    viewer.m_StorageTypeDropdown = AddFilter(filters, "allDisplays", "DisplayTypes", kDisplayTypeNames);
    viewer.m_ProductTypeDropdown = AddFilter(filters, "allCategories", "Categories", kCategoryNames);

    const auto list = Kit::GridList(page, "List", kCardSize, 10, {kMargin, 4, kMargin, kMargin}).Grow();
    viewer.m_SalesItems.m_Template = {"Product", BuildProductCard};
    viewer.m_SalesItems.m_Content = list->Content();
    // Fill spreads the note over the page, as it shares no box with the list.
    viewer.m_NoProductIndicator = AddEmptyNote(page, "noProducts", "search_off").Fill();
    viewer.m_ShoppingCart = cart;
}

void FillFurnitureTab(const Kit::Widget<UiRect>& page, MarketShoppingCart& cart) {
    auto& viewer = page.Add<FurnituresViewer>();
    viewer.m_ShelvesSalesItems.m_Template = {"Piece", BuildFurnitureCard};
    viewer.m_ShelvesSalesItems.m_Content = Kit::GridList(page, "List", kCardSize, 10, kMargin)->Content();
    viewer.m_ShoppingCart = cart;
}

} // namespace

// Both buttons go through one method with a step of -1 or 1. A typed count is reported when the
// edit ends and not at each key. No limit is applied here, so keeping the count in range is up to
// the row.
void AddCountStepper(Object& parent, SalesUIElement& row) {
    const auto stepper = Kit::Row(parent, "Stepper", 4);
    Kit::IconButton(stepper, "Less", "remove")->onClick.Connect(&row, [&row] { row.OnItemCountChangedByButtons(-1); });
    row.m_ItemCountInput = Kit::InputField(stepper, "Count", {}, Theme::kStrong.Centered()).Width(76);
    row.m_ItemCountInput->onEndEdit.Connect(&row, &SalesUIElement::OnItemCountChangedByInput);
    Kit::IconButton(stepper, "More", "add")->onClick.Connect(&row, [&row] { row.OnItemCountChangedByButtons(1); });
}

void BuildMarketApp(const Window& window, const AssetNode& tuning) {
    auto& app = window.root.Add<MarketApp>();
    // The order matters: the cart connects to the tab buttons that exist when it is built, and the
    // pages can be filled only once there is a cart to give them. So both tabs come first, still
    // empty, and their contents last.
    const auto products = AddTab(window, app, "Products", "local_grocery_store");
    const auto furniture = AddTab(window, app, "Furniture", "table_rows");
    MarketShoppingCart& cart = BuildCart(window, tuning);
    FillProductsTab(products, cart);
    FillFurnitureTab(furniture, cart);
}

} // namespace tb
