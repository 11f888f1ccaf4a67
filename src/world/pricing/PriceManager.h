#pragma once

#include "foundation/records/StoreRecords.h"
#include "platform/scene/SceneSingleton.h"

namespace tb {

enum class PricingState { LOSS, CHEAP, EXPENSIVE, MAXED };

/// Keeps each product's market cost, previous cost, average purchase cost and selling price, all per unit.
class PriceManager final : public SceneSingleton<PriceManager> {
public:
    // Between these two day gaps a change of market costs is left to chance; above them it is certain.
    int m_MinDayToChangeBasePrice = 2;
    int m_MaxDayToChangeBasePrice = 5;
    float m_DailyChanceToChangeBasePrice = 50; // percent
    int m_MaxNumberOfProductsPerDayToChangeBasePrice = 3;
    float m_NewPriceClampPercentage = 10; // the largest step

    Signal<int> onPriceSet;
    Signal<const std::vector<int>&> onCostsChanged;
    Signal<> onDisabled;

    /// 0 for a product that the catalogue lacks.
    float CurrentCost(int productID);
    /// The player's price, or else the market cost.
    float SellingPrice(int productID);
    float AverageCost(int productID);
    /// The selling price when the cost never changed.
    float PreviousCost(int productID);
    /// What the price menu suggests: the optimum profit over the market cost.
    float MarketPrice(int productID);
    bool DidPriceIncreased(int productID) { return CurrentCost(productID) > PreviousCost(productID); }
    bool HasPriceSetByPlayer(int productID) const { return GetPriceSetByPlayer(productID) != nullptr; }
    std::shared_ptr<Pricing> GetPriceSetByPlayer(int productID) const;
    std::shared_ptr<Pricing> GetAverageCost(int productID) const;
    /// Percent over the market cost.
    float GetProfitRate(int productID);
    tb::PricingState PricingState(int productID);

    void PriceSet(const Pricing& pricing);
    void AddPricing(const Pricing& pricing);
    /// Before the units are delivered.
    void UpdateAverageCost(int productID, int unitAmount, float costPerUnit);
    void TryChangingBasePrices();
    void ChangeCurrentCost(int productID);
    void LoadCurrentCosts();

private:
    void OnCreate() override;
    void Start() override;
    void OnDisable() override { onDisabled.Raise(); }
    float CostPlus(int productID, float percent);

    RecordList<Pricing> m_CurrentCosts;
    RecordList<Pricing> m_PricesSetByPlayer;
    RecordList<Pricing> m_AveragePrices;
    RecordList<Pricing> m_DailyPriceChanges;
    RecordList<Pricing> m_PreviousPrices;
};

} // namespace tb
