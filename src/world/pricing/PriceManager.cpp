/*
 * Works on price lists shared with the save, so a change to a record is a change to the saved
 * data. Market costs start from the catalogue's base prices and may shift when a new day starts,
 * and selling price, average cost and profit are read against them. A missing record falls back to
 * another price instead of failing. Listeners are told after the new values are stored.
 */
#include "world/pricing/PriceManager.h"

#include "foundation/save/SaveManager.h"
#include "management/day/DayCycleManager.h"
#include "management/licenses/ProductLicenseManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "world/catalogue/IDManager.h"
#include "world/inventory/InventoryManager.h"

namespace tb {

namespace {

// Returns the list's own record, so writing through it changes the list. The result is empty when
// the product has none.
std::shared_ptr<Pricing> Find(const RecordList<Pricing>& list, int productID) {
    for (const auto& entry : *list) {
        if (entry->ProductID == productID)
            return entry;
    }
    return {};
}

// Updates a record in place, so others that hold it see the new price; a new product gets its own
// copy.
void Store(const RecordList<Pricing>& list, const Pricing& pricing) {
    if (const auto entry = Find(list, pricing.ProductID))
        entry->Price = pricing.Price;
    else
        list->push_back(std::make_shared<Pricing>(pricing));
}

// Removes bad records from the shared list itself, and so from the save's data too. A price that
// is not a number fails both comparisons and goes as well. Zero must go because GetProfitRate
// divides by the cost.
RecordList<Pricing> Mended(RecordList<Pricing> list) {
    constexpr float kDearest = 1e5f;
    std::erase_if(*list, [](const auto& entry) {
        const bool sound =
            IDManager::Instance()->ProductSO(entry->ProductID) && entry->Price > 0 && entry->Price < kDearest;
        if (!sound)
            Log::Warning("Skipped the saved price {} of product {}", entry->Price, entry->ProductID);
        return !sound;
    });
    return list;
}

} // namespace

// SaveManager and IDManager must be ready by now, as the lists are taken from one and checked
// against the other.
void PriceManager::OnCreate() {
    const SaveManager::PriceContainer& saved = *SaveManager::Instance()->Price;
    m_CurrentCosts = Mended(saved.Prices);
    m_PricesSetByPlayer = Mended(saved.PricesSetByPlayer);
    m_AveragePrices = Mended(saved.AverageCosts);
    m_DailyPriceChanges = Mended(saved.DailyPriceChanges);
    m_PreviousPrices = Mended(saved.PreviousPrices);
}

void PriceManager::Start() {
    DayCycleManager::Instance()->OnStartedNewDay.Connect(this, &PriceManager::TryChangingBasePrices);
}

void PriceManager::LoadCurrentCosts() {
    // One record is enough to count as filled; CurrentCost adds a product that is still absent
    // when it is asked for.
    if (!m_CurrentCosts->empty())
        return;
    for (const int id : ProductLicenseManager::Instance()->AllPoducts())
        Store(m_CurrentCosts, {id, IDManager::Instance()->ProductSO(id)->BasePrice});
}

float PriceManager::CurrentCost(int productID) {
    // Has to come before the Store below: a single record would make the list non-empty and keep
    // the other products from being filled in.
    LoadCurrentCosts();
    if (const auto entry = Find(m_CurrentCosts, productID))
        return entry->Price;
    const ProductSO* product = IDManager::Instance()->ProductSO(productID);
    if (!product)
        return 0;
    Store(m_CurrentCosts, {productID, product->BasePrice});
    return product->BasePrice;
}

float PriceManager::SellingPrice(int productID) {
    const auto entry = GetPriceSetByPlayer(productID);
    return entry ? entry->Price : CurrentCost(productID);
}

float PriceManager::AverageCost(int productID) {
    const auto entry = GetAverageCost(productID);
    return entry ? entry->Price : CurrentCost(productID);
}

float PriceManager::PreviousCost(int productID) {
    const auto entry = Find(m_PreviousPrices, productID);
    return entry ? entry->Price : SellingPrice(productID);
}

float PriceManager::CostPlus(int productID, float percent) {
    const float cost = CurrentCost(productID);
    // A cost of 2.00 plus 10 percent gives 2.20.
    return RoundToCents(cost + cost * percent / 100);
}

float PriceManager::MarketPrice(int productID) {
    return CostPlus(productID, IDManager::Instance()->ProductSO(productID)->OptimumProfitRate);
}

std::shared_ptr<Pricing> PriceManager::GetPriceSetByPlayer(int productID) const {
    return Find(m_PricesSetByPlayer, productID);
}

std::shared_ptr<Pricing> PriceManager::GetAverageCost(int productID) const { return Find(m_AveragePrices, productID); }

float PriceManager::GetProfitRate(int productID) {
    const float cost = CurrentCost(productID);
    // Selling at 2.50 what costs 2.00 gives 25; a price under the cost gives a negative rate. The
    // cost must not be zero.
    return (SellingPrice(productID) - cost) * 100 / cost;
}

// Tests the limits from the lowest up, and a price equal to a limit belongs to the band above it.
// With an average cost of 1.80, a market cost of 2.00 and rates of 10 and 50 percent, the limits
// are 1.80, 2.20 and 3.00: 1.80 is CHEAP, 2.20 EXPENSIVE and 3.00 MAXED.
PricingState PriceManager::PricingState(int productID) {
    const float price = SellingPrice(productID);
    if (price < AverageCost(productID))
        return PricingState::LOSS;
    if (price < MarketPrice(productID))
        return PricingState::CHEAP;
    const float limit = CostPlus(productID, IDManager::Instance()->ProductSO(productID)->MaxProfitRate);
    return price < limit ? PricingState::EXPENSIVE : PricingState::MAXED;
}

void PriceManager::PriceSet(const Pricing& pricing) {
    Store(m_PricesSetByPlayer, pricing);
    onPriceSet.Raise(pricing.ProductID);
}

void PriceManager::AddPricing(const Pricing& pricing) {
    // Adds without searching, so the product must not have a record yet: Find stops at the first
    // match.
    m_PricesSetByPlayer->push_back(std::make_shared<Pricing>(pricing));
}

void PriceManager::UpdateAverageCost(int productID, int unitAmount, float costPerUnit) {
    const auto average = GetAverageCost(productID);
    if (!average)
        return Store(m_AveragePrices, {productID, costPerUnit});
    // At the same cost the sum would only add drift, and make a sale at cost read as a loss.
    if (unitAmount <= 0 || average->Price == costPerUnit)
        return;
    const int stock = InventoryManager::Instance()->ProductCount(productID);
    // Weights both costs by their units: 10 in stock at 2.00 and 30 bought at 3.00 give 110 / 40,
    // or 2.75. Units already counted as stock would weigh twice, hence the call before delivery.
    average->Price = (float(unitAmount) * costPerUnit + average->Price * float(stock)) / float(stock + unitAmount);
}

void PriceManager::TryChangingBasePrices() {
    // Cleared ahead of the returns below, so a day without changes leaves the list empty.
    m_DailyPriceChanges->clear();
    const int gap = DayCycleManager::Instance()->NumberOfDaysSinceLastPriceChange();
    const std::vector<int>& products = ProductLicenseManager::Instance()->UnlockedProducts();
    if (gap < m_MinDayToChangeBasePrice || products.empty())
        return;
    if (gap <= m_MaxDayToChangeBasePrice && Random::Range(0.0f, 100.0f) > m_DailyChanceToChangeBasePrice)
        return;

    std::vector<int> changed;
    for (int n = Random::Range(1, m_MaxNumberOfProductsPerDayToChangeBasePrice + 1); n > 0; --n) {
        // Picks can repeat: the product's cost then moves again, but it is announced once.
        const int id = Random::Pick(products);
        ChangeCurrentCost(id);
        if (std::ranges::find(changed, id) == changed.end())
            changed.push_back(id);
    }
    onCostsChanged.Raise(changed);
}

void PriceManager::ChangeCurrentCost(int productID) {
    LoadCurrentCosts();
    const auto entry = Find(m_CurrentCosts, productID);
    if (!entry)
        return;
    // Copies the old cost before it is overwritten below, since DidPriceIncreased compares the
    // two.
    Store(m_PreviousPrices, *entry);
    const ProductSO& product = *IDManager::Instance()->ProductSO(productID);
    const float target = RoundToCents(Random::Range(product.MinDynamicPrice, product.MaxDynamicPrice));
    // Moves towards the target by a limited share of the old cost: from 4.00 towards 5.00 at 10
    // percent, the result is 4.40.
    entry->Price = MoveTowards(entry->Price, target, entry->Price * m_NewPriceClampPercentage / 100);
    // The same record as in the current costs, not a copy.
    m_DailyPriceChanges->push_back(entry);
}

} // namespace tb
