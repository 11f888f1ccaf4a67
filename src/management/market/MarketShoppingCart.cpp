/*
 * Holds the order as two lists of lines inside the save, one for products and one for furniture,
 * with one visible row for each line. A row and its line share one quantity object, so an edit in
 * either is seen by both. Changes to the lines end in UpdateTotalPrice, which renews the stored
 * total that the amount due, the texts and the purchase button depend on. Buying reads the lines
 * for points, bookkeeping and delivery, and empties the cart afterwards.
 */
#include "management/market/MarketShoppingCart.h"

#include "foundation/save/SaveManager.h"
#include "management/day/DayCycleManager.h"
#include "management/money/ShowMoney.h"
#include "management/statistics/DailyStatisticsManager.h"
#include "management/store/StoreLevelManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "presentation/warnings/WarningSystem.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/inventory/DeliveryManager.h"
#include "world/pricing/PriceManager.h"

namespace tb {
namespace {

using enum SalesType;

// Later price and name lookups use the catalogue entry without a null check, so an unknown id must
// not get into a line.
bool Exists(int id, SalesType salesType) {
    const IDManager& catalogue = *IDManager::Instance();
    return salesType == PRODUCT ? catalogue.ProductSO(id) != nullptr : catalogue.FurnitureSO(id) != nullptr;
}

} // namespace

void MarketShoppingCart::OnCreate() {
    m_CartData = SaveManager::Instance()->Progression->CartData;
    // The lines are moved out and the saved cart left empty, because Restore adds them back into
    // that same object. Otherwise it would grow the list that it is walking through.
    const CartData saved = std::exchange(*m_CartData, {});
    Restore(PRODUCT, saved.ProductInCarts);
    Restore(SHELF, saved.FurnituresInCarts);
    UpdateTotalPrice();
}

// Line by line, so that a damaged save ends up as a cart that the player could have filled.
void MarketShoppingCart::Restore(SalesType salesType, const Lines& saved) {
    for (const auto& line : saved) {
        // The negated excess is the room left. With a cap of 10 and 8 in the cart, a saved line of
        // 5 is restored as 2; once the cart is full the result is 0 and the line is dropped, as is
        // one with a negative count.
        const int count = std::min(line->FirstItemCount(), -ExcessItemsCount());
        if (count > 0 && Exists(line->FirstItemID(), salesType))
            AddProduct(ItemQuantity::Of(line->FirstItemID(), count), salesType);
        else
            Log::Warning("Dropped {} of id {} from the saved cart", line->FirstItemCount(), line->FirstItemID());
    }
}

void MarketShoppingCart::Start() {
    PriceManager::Instance()->onCostsChanged.Connect(this, &MarketShoppingCart::OnCostsChanged);
    MoneyManager::Instance()->onMoneyTransition.Connect(this, &MarketShoppingCart::UpdateBalance);
    DayCycleManager::Instance()->OnFullHour.Connect(this, &MarketShoppingCart::TimeCheck);
    DayCycleManager::Instance()->OnStartedNewDay.Connect(this, &MarketShoppingCart::TimeCheck);
    UpdateTotalPrice();
    // Checked once now, so that a game loaded after the closing time does not wait for the next
    // full hour to close the market.
    TimeCheck();
}

MarketShoppingCart::Lines& MarketShoppingCart::LinesOf(SalesType salesType) const {
    return salesType == PRODUCT ? m_CartData->ProductInCarts : m_CartData->FurnituresInCarts;
}

Ref<CartItem> MarketShoppingCart::RowOf(int id, SalesType salesType) const {
    return m_CartItems.Find([&](const CartItem& row) { return row.ProductID() == id && row.SalesType() == salesType; });
}

int MarketShoppingCart::ItemCountInCart() const {
    int count = 0;
    for (const Ref<CartItem>& row : m_CartItems)
        count += row->SalesItem()->FirstItemCount();
    return count;
}

bool MarketShoppingCart::CartMaxed(bool willBeAddedMore) {
    // At 10 of 10 the excess is 0: too full for an addition, but fine for a row that was just
    // edited. At 11 both cases are maxed.
    const bool maxed = willBeAddedMore ? ExcessItemsCount() >= 0 : ExcessItemsCount() > 0;
    if (maxed)
        m_CartMaxedIndicator->SetActive(true);
    return maxed;
}

bool MarketShoppingCart::TryAddProduct(ItemQuantity salesItem, SalesType salesType) {
    if (CartMaxed(true))
        return false;
    // At least 1 here, since a full cart has already returned. With 7 of 10 taken and 5 wanted, 3
    // are added and the result is false. The quantity is a copy, so trimming it leaves the
    // catalogue row's count alone.
    const int room = -ExcessItemsCount();
    const bool fits = salesItem.FirstItemCount() <= room;
    if (!fits) {
        salesItem.SetFirstItemCount(room);
        m_CartMaxedIndicator->SetActive(true);
    }
    AddProduct(salesItem, salesType);
    return fits;
}

// Does not check the cap; TryAddProduct and Restore trim the count beforehand. An id has one row
// per sales type, so a repeated addition raises the count of the existing row.
void MarketShoppingCart::AddProduct(const ItemQuantity& salesItem, SalesType salesType) {
    if (const Ref<CartItem> row = RowOf(salesItem.FirstItemID(), salesType)) {
        row->SalesItem()->SetFirstItemCount(row->SalesItem()->FirstItemCount() + salesItem.FirstItemCount());
        row->UpdateTotalPrice();
    } else {
        // The line goes into the save and the same pointer goes to the row, which is what keeps
        // the two equal.
        const auto line = LinesOf(salesType).emplace_back(std::make_shared<ItemQuantity>(salesItem));
        m_CartItems.Add().Setup(line, this, salesType);
    }
    UpdateTotalPrice();
}

void MarketShoppingCart::RemoveProduct(const ItemQuantity& productData, SalesType salesType) {
    const Ref<CartItem> row = RowOf(productData.FirstItemID(), salesType);
    if (!row)
        return;
    m_CartItems.Remove(row);
    // Compares pointers, not contents, so it takes out exactly the line that this row shares.
    std::erase(LinesOf(salesType), row->SalesItem());
    UpdateTotalPrice();
}

void MarketShoppingCart::CleanCart() {
    // The rows go together with their lines. The data is then reset in place, so the cart and the
    // save keep sharing one object.
    m_CartItems.Clear();
    *m_CartData = {};
    UpdateTotalPrice();
}

// The start value lets one sum continue another, as UpdateTotalPrice does to add the furniture to
// the products.
float MarketShoppingCart::SumOf(SalesType salesType, float start) const {
    for (const auto& line : LinesOf(salesType))
        start += LinePrice(line->FirstItemID(), line->FirstItemCount(), salesType);
    return start;
}

// AmountDue() reads the stored total and does not add up the lines, so this has to run after a
// change of counts or costs and before anyone asks for the amount.
void MarketShoppingCart::UpdateTotalPrice() {
    m_OrderTotalPrice = SumOf(SHELF, SumOf(PRODUCT));
    UpdateUI();
}

void MarketShoppingCart::UpdateUI() {
    for (const Ref<Text>& text : m_OrderTotalTexts)
        ShowMoney(text, m_OrderTotalPrice);
    for (const Ref<Text>& text : m_TotalPriceTexts)
        ShowMoney(text, AmountDue());
    ShowMoney(totalPriceText, AmountDue());
    ShowMoney(CurrentShippingCostText, CurrentShippingCost());
    m_CartItemCountText->SetText(std::to_string(ItemCountInCart()));
    m_EmptyText->SetActive(m_CartItems.empty());
    UpdateBalance();
}

// Also runs by itself when money moves or the market opens or closes, since the total stays the
// same then. The button needs enough money, at least one row and an open market.
void MarketShoppingCart::UpdateBalance() {
    const float money = MoneyManager::Instance()->Money();
    const bool enough = money >= AmountDue();
    const Color color = enough ? m_EnoughMoneyTextColor : m_NotEnoughMoneyTextColor;
    ShowMoney(m_BalanceText, money);
    ShowMoney(m_RemainingMoneyText, money - AmountDue());
    m_RemainingMoneyText->SetColor(color);
    for (const Ref<Text>& text : m_TotalPriceTexts)
        text->SetColor(color);
    m_PurchaseButton->SetInteractable(enough && !m_CartItems.empty() && !m_MarketClosed);
}

void MarketShoppingCart::OnCostsChanged() {
    for (const Ref<CartItem>& row : m_CartItems)
        row->UpdateUnitPrice();
    UpdateTotalPrice();
}

bool MarketShoppingCart::TooLateToOrderGoods() const {
    return DayCycleManager::Instance()->HasReached(m_LatestTimeForOrdering, m_AM);
}

void MarketShoppingCart::SetCloseMarket(bool closed) {
    // Stores the new state and leaves early when it equals the old one, so the hourly check does
    // nothing until the market really opens or closes.
    if (std::exchange(m_MarketClosed, closed) == closed)
        return;
    UpdateBalance();
    m_ClosedMarketText->SetActive(closed);
}

// Tests money and time itself instead of relying on the button's state. Having too little money
// raises a warning, while being too late ends the call silently.
void MarketShoppingCart::Purchase() {
    if (!MoneyManager::Instance()->HasMoney(AmountDue()))
        return WarningSystem::Instance()->RaiseNoMoneyWarning();
    if (TooLateToOrderGoods())
        return;

    UpdateAverageCosts(); // against the stock as it is before the delivery
    StoreLevelManager::Instance()->AddPoint(m_StorePointPerEachItemPurchased * ItemCountInCart());
    BookCosts();
    MoneyManager::Instance()->MoneyTransition(-AmountDue(), MoneyManager::TransitionType::SUPPLY_COSTS);
    DeliveryManager::Instance()->Delivery(*m_CartData);
    if (HoldsDisplay())
        DisplayManager::Instance()->onPurchasedDisplay.Raise();
    // Last of the steps that use the cart, because the points, the booking, the payment and the
    // delivery above all read its lines or its total.
    CleanCart();
    OnboardingManager::AdvanceFrom(OnboardingManager::kOrderGoods);
}

void MarketShoppingCart::UpdateAverageCosts() const {
    PriceManager& prices = *PriceManager::Instance();
    for (const auto& line : LinesOf(PRODUCT)) {
        const int id = line->FirstItemID();
        // Lines count boxes, while average costs are per item: 2 boxes of 12 are passed on as 24
        // units at the current cost of one.
        const int units = line->FirstItemCount() * IDManager::Instance()->ProductSO(id)->GridLayoutInBox.productCount;
        prices.UpdateAverageCost(id, units, prices.CurrentCost(id));
    }
}

// Costs are subtracted, so 40 of goods lowers the day's supply figure by 40. Furniture is booked
// apart, as an upgrade.
void MarketShoppingCart::BookCosts() const {
    DailyStatisticsData& day = *DailyStatisticsManager::Instance()->DailyStatisticsData();
    day.SupplyCosts -= SumOf(PRODUCT) + CurrentShippingCost();
    day.UpgradeCosts -= SumOf(SHELF);
}

// Looks for a display in the prefab, so other furniture in the order does not announce a new one.
bool MarketShoppingCart::HoldsDisplay() const {
    return std::ranges::any_of(LinesOf(SHELF), [](const std::shared_ptr<ItemQuantity>& line) {
        return bool(IDManager::Instance()->FurnitureSO(line->FirstItemID())->FurniturePrefab.Sample<Display>());
    });
}

} // namespace tb
