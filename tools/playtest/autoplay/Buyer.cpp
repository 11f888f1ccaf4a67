/*
 * Turns the store's money and progress into at most one purchase for each question asked. Bills
 * and Stock look at the present balance, while Growth gathers wishes for goods, room and staff and
 * considers just the one with the lowest store level. If that one is out of reach it offers
 * nothing, which is how money gets saved up. Choosing spends nothing: the returned job does so
 * through the desk when it is run.
 */
#include "playtest/autoplay/Buyer.h"

#include "foundation/save/SaveManager.h"
#include "management/licenses/ProductLicenseManager.h"
#include "management/money/MoneyManager.h"
#include "management/store/StoreLevelManager.h"
#include "playtest/autoplay/StockPlan.h"
#include "playtest/autoplay/Stockkeeper.h"
#include "world/catalogue/IDManager.h"
#include "world/pricing/PriceManager.h"

namespace tb {
namespace {

constexpr int kShelfID = 1;
constexpr float kCushion = 30;

SaveManager& Save() { return *SaveManager::Instance(); }
IDManager& Catalogue() { return *IDManager::Instance(); }
float Money() { return MoneyManager::Instance()->Money(); }

/// What must be left for the night's tax and wages, and the morning's order.
float Reserve() {
    constexpr float kShareOfTakings = 0.2f;
    // Takings of 400 give a reserve of 30 + 80 = 110.
    return kCushion + kShareOfTakings * Save().Progression->DailyStatisticsData->CheckoutIncome;
}

// One box of each product at today's cost: twelve units at 1.50 add 18.
float FirstBoxesOf(const ProductLicenseSO& licence) {
    float cost = 0;
    for (const ProductSO* product : licence.Products)
        cost += PriceManager::Instance()->CurrentCost(product->ID) * float(product->ProductAmountOnPurchase);
    return cost;
}

// The number owned is also the index of the next one: with two owned it is series[2], the third.
// Null means that the series is complete. This holds only while things are acquired in the order
// of the series.
template <class Asset> const Asset* Next(const std::vector<const Asset*>& series, std::size_t owned) {
    return owned < series.size() ? series[owned] : nullptr;
}

} // namespace

std::optional<Job> Buyer::Bills() const {
    // The cushion must remain after payment, so a balance of 100 covers a bill of 70 but not one
    // of 71. Each bill is judged by itself, and one affordable bill or rent is enough for a job.
    const auto affordable = [](const std::shared_ptr<PlayerPaymentData>& bill) {
        return bill->Amount <= Money() - kCushion;
    };
    if (std::ranges::none_of(*Save().Expenses->Bills, affordable) &&
        std::ranges::none_of(*Save().Expenses->Rents, affordable))
        return std::nullopt;
    return Job{"pay the bills", [this] { m_Desk.PayBills(); }};
}

std::optional<Job> Buyer::Stock(std::size_t leastProducts) const {
    // The list is moved into the job, so what gets ordered is the list that was judged here, even
    // if the stock changes before the job runs.
    std::vector<int> list = StockPlan::ShoppingList(Money());
    if (list.size() < leastProducts || m_Desk.IsMarketClosed())
        return std::nullopt;
    return Job{"order stock", [this, list = std::move(list)] { m_Desk.Order(list); }};
}

std::optional<Job> Buyer::Growth() const {
    std::vector<Wish> wishes;
    WishForGoods(wishes);
    WishForRoom(wishes);
    WishForStaff(wishes);
    // Among equal levels the first wish wins, so goods come before room and room before staff. Say
    // the store is at level 3 with 300 in hand and a reserve of 60: a level 2 wish for 500 comes
    // first and is too dear, so nothing is bought, although a level 3 wish for 100 would fit.
    const auto first = std::ranges::min_element(wishes, {}, &Wish::level);
    if (first == wishes.end() || first->level > StoreLevelManager::Instance()->CurrentLevel() ||
        first->cost + Reserve() > Money())
        return std::nullopt;
    return first->job;
}

void Buyer::WishForGoods(std::vector<Wish>& wishes) const {
    const ProductLicenseManager& licences = *ProductLicenseManager::Instance();
    for (const ProductLicenseSO* licence : licences.Licenses()) {
        // Half the cost of the first boxes is added, since a licence is of no use without goods:
        // one at 200 whose first boxes cost 120 counts as 260.
        if (!licences.IsLicenseUnlocked(licence->ID))
            wishes.push_back({licence->RequiredPlayerLevel,
                              licence->PurchasingCost + FirstBoxesOf(*licence) / 2,
                              {"buy a licence", [this, licence] { m_Desk.BuyLicence(licence->ID); }}});
    }
    // Wanted when the goods need more shelf slots than there are, with room for another shelf. The
    // test for furniture boxes prevents a second order while one is still unopened. Level 0 puts
    // the shelf ahead of wishes that need a higher level.
    if (StockPlan::SpareSlots(DisplayType::SHELF) < 0 && Save().Progression->FurnitureBoxDatas->empty() &&
        Stockkeeper::RoomForShelf())
        wishes.push_back(
            {0, Catalogue().FurnitureSO(kShelfID)->Cost, {"buy a shelf", [this] { m_Desk.OrderFurniture(kShelfID); }}});
}

void Buyer::WishForRoom(std::vector<Wish>& wishes) const {
    // The upgrade level counts the sections bought so far, so it picks the next one; after the
    // last there is no wish.
    if (const SectionSO* next = Next(Catalogue().Sections(), Save().Progression->StoreUpgradeLevel))
        wishes.push_back(
            {next->RequiredStoreLevel, next->Cost, {"buy a section", [this, next] { m_Desk.BuySection(next->ID); }}});

    // The storage room earns nothing by itself, so it waits until a restocker could follow.
    if (!Save().Storage->Purchased)
        wishes.push_back({Catalogue().m_Restockers.front()->RequiredStoreLevel,
                          m_Desk.StorageRoomCost(),
                          {"buy the storage room", [this] { m_Desk.BuyStorageRoom(); }}});
    else if (const StorageSO* next = Next(Catalogue().StorageSections(), Save().Storage->StorageLevel))
        wishes.push_back({next->RequiredStoreLevel, next->Cost, {"buy a storage section", [this, next] {
                                                                     m_Desk.BuyStorageSection(next->ID);
                                                                 }}});
}

void Buyer::WishForStaff(std::vector<Wish>& wishes) const {
    // A cashier whose checkout goal is not met yet makes no wish at all, so it cannot hold up the
    // others in Growth. The first day's wage is part of the price.
    const CashierSO* cashier = Next(Catalogue().m_Cashiers, Save().Employees->CashiersData->size());
    if (cashier && Save().Progression->CompletedCheckoutCount >= cashier->CheckoutGoalToUnlock)
        wishes.push_back({cashier->RequiredStoreLevel,
                          cashier->HiringCost + cashier->DailyWage,
                          {"hire a cashier", [this] { m_Desk.HireCashier(); }}});

    // Restockers need the storage room and enough racks before they are wished for, so the room
    // always has to be bought first.
    const RestockerSO* restocker = Next(Catalogue().m_Restockers, Save().Employees->RestockersData->size());
    if (restocker && Save().Storage->Purchased &&
        int(Save().Progression->RackDatas->size()) >= restocker->RackGoalToUnlock)
        wishes.push_back({restocker->RequiredStoreLevel,
                          restocker->HiringCost + restocker->DailyWage,
                          {"hire a restocker", [this] { m_Desk.HireRestocker(); }}});
}

} // namespace tb
