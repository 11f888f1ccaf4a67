#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

class Cashier;
class Restocker;
struct PlayerPaymentData;

/// The staff: who is hired, their figures in the store, their wages, and which products the restockers have claimed.
class EmployeeManager final : public SceneSingleton<EmployeeManager> {
public:
    std::vector<Ref<Object>> m_RestockerSpawnPositions; // by restocker id, from 1

    const std::vector<int>& CashiersData() const { return *m_CashiersData; }
    const std::vector<Ref<Cashier>>& ActiveCashiers() const { return m_ActiveCashiers; }
    const std::vector<Ref<Restocker>>& ActiveRestockers() const { return m_ActiveRestockers; }
    bool IsCashierHired(int cashierID) const;
    bool IsRestockerHired(int restockerID) const;

    /// Each answers whether the person was hired.
    bool HireCashier(int cashierID, float hiringCost);
    bool HireRestocker(int restockerID, float hiringCost);
    void FireCashier(int cashierID);
    void FireRestocker(int restockerID);
    /// Charges the day's wages and answers their record; null without staff.
    std::shared_ptr<PlayerPaymentData> DailyWage();

    void SpawnCashier(int cashierID);
    void SpawnRestocker(int restockerID);
    void DespawnCashier(int cashierID);
    void DespawnRestocker(int restockerID);
    /// Spawns a hired cashier who is not in the store yet, for the caller to seat.
    Ref<Cashier> GetAvailableCashier();
    void PoolCashier(Ref<Cashier> cashier);
    /// Where the restocker waits; empty for an id without a place.
    Ref<Object> GetSpawnPosition(int restockerID) const;

    void OccupyProductID(int productID, bool occupy);
    bool IsProductOccupied(int productID) const;

private:
    using Ids = std::shared_ptr<std::vector<int>>;

    void OnCreate() override;
    void Start() override;

    bool CanEmployRestocker(int restockerID) const;
    Ref<Cashier> CreateCashier(int cashierID);
    Ref<Cashier> ActiveCashier(int cashierID) const;

    Ids m_CashiersData;
    Ids m_RestockersData;
    std::vector<Ref<Cashier>> m_ActiveCashiers;
    std::vector<Ref<Restocker>> m_ActiveRestockers;
    std::vector<int> m_OccupiedProductsByRestockers;
};

} // namespace tb
