#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

class CustomerSpawnSettingManager;
struct CustomerStrategySO;
struct ItemQuantity;

/// Sends customers to the store through the day, and writes their shopping lists.
class CustomerManager final : public SceneSingleton<CustomerManager> {
public:
    Ref<CustomerSpawnSettingManager> m_SpawnSetting;
    Ref<Object> m_StoreDoor;
    int m_LatestTimeToSpawnCustomer = 9;
    bool m_AM = false;

    bool CanSpawnCustomer() const { return m_SpawnCustomer; }
    /// After the cut-off hour, true is only stored.
    void SetCanSpawnCustomer(bool canSpawn);
    bool TooLateToSpawnCustomers() const;

    void SpawnCustomer();
    void SpawnCustomer(Vec3 position);
    ItemQuantity CreateShoppingList();
    /// Draws without repetition; the ids come in the order drawn.
    static std::vector<int> GetRandomProducts(std::vector<int> productCountData, int amount);

private:
    void OnEnable() override;

    Routine Spawning();
    void SpawnCustomersOnStoresOpened(bool open);
    void StopSpawningCustomerAtNight();
    void AddProductsToBuy(const std::vector<int>& source, int amount);

    int m_TotalProductCount_ToBuy = 0;
    int m_ProductCount_ToBePickedFrom_DisplayedProducts = 0;
    int m_ProductCount_ToBePickedFrom_UnlockedProducts = 0;
    int m_ProductCount_ToBePickedFrom_ExpectedProducts = 0;
    const CustomerStrategySO* m_CurrentStrategy = nullptr;
    std::vector<int> m_ProductsToBuy;
    bool m_SpawnCustomer = false;
    bool isSpawning = false;
};

} // namespace tb
