/*
 * Runs the stream of customers and writes their shopping lists. Opening the store or calling
 * SetCanSpawnCustomer starts the Spawning loop, and the full-hour signal stops it once the cut-off
 * is reached. m_SpawnCustomer records the permission and isSpawning a running loop, so the two can
 * differ late in the day. Lists are drawn from displayed, unlocked and expected products by the
 * shares in the current strategy.
 */
#include "customers/spawning/CustomerManager.h"

#include "customers/shopping/Customer.h"
#include "customers/spawning/CustomerGenerator.h"
#include "customers/spawning/CustomerSpawnSettingManager.h"
#include "customers/spawning/CustomerStrategiesManager.h"
#include "management/day/DayCycleManager.h"
#include "management/licenses/ProductLicenseManager.h"
#include "management/money/MoneyManager.h"
#include "management/store/StoreStatus.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/inventory/InventoryManager.h"

namespace tb {

void CustomerManager::OnEnable() {
    DayCycleManager::Instance()->OnFullHour.Connect(this, &CustomerManager::StopSpawningCustomerAtNight);
    StoreStatus::Instance()->onStoreStatusChaned.Connect(this, &CustomerManager::SpawnCustomersOnStoresOpened);
}

void CustomerManager::SetCanSpawnCustomer(bool canSpawn) {
    m_SpawnCustomer = canSpawn;
    if (!canSpawn) {
        // The loop has no end of its own, so whoever stops it must also clear isSpawning;
        // otherwise no later call could start it again.
        StopRoutines();
        isSpawning = false;
    } else if (!TooLateToSpawnCustomers() && !isSpawning) {
        StartRoutine(Spawning());
    }
}

bool CustomerManager::TooLateToSpawnCustomers() const {
    const DayCycleManager& clock = *DayCycleManager::Instance();
    Log::Info("day{}", clock.CurrentHour());
    return clock.HasReached(m_LatestTimeToSpawnCustomer, m_AM);
}

Routine CustomerManager::Spawning() {
    isSpawning = true;
    for (;;) {
        Log::Info("sinh khach");
        // The first customer comes at once; the wait follows.
        SpawnCustomer();
        co_await Seconds(m_SpawnSetting->GetCustomerSpawningTime());
    }
}

void CustomerManager::SpawnCustomer() { CustomerGenerator::Instance()->Spawn()->GoToStore(m_StoreDoor->Position()); }

void CustomerManager::SpawnCustomer(Vec3 position) {
    CustomerGenerator::Instance()->Spawn(position)->GoToStore(m_StoreDoor->Position());
}

void CustomerManager::SpawnCustomersOnStoresOpened(bool open) {
    const Ref<OnboardingManager> tutorial = OnboardingManager::Instance();
    const bool tutorialOver = !tutorial || tutorial->Completed() || tutorial->SkipOnboarding;
    // Opening counts only while spawning is off and the tutorial is absent, completed or skipped.
    // Closing the store changes nothing here.
    if (open && !m_SpawnCustomer && tutorialOver && !TooLateToSpawnCustomers())
        SetCanSpawnCustomer(true);
}

void CustomerManager::StopSpawningCustomerAtNight() {
    if (!TooLateToSpawnCustomers())
        return;
    SetCanSpawnCustomer(false);
    if (MoneyManager::Instance()->Money() <= 0) // a last chance to stay out of bankruptcy
        SpawnCustomer();
}

ItemQuantity CustomerManager::CreateShoppingList() {
    m_CurrentStrategy = &CustomerStrategiesManager::Instance()->CurrentStrategy();
    const CustomerStrategySO& strategy = *m_CurrentStrategy;
    // The upper end of an integer range is excluded, hence the + 1.
    m_TotalProductCount_ToBuy = Random::Range(1, strategy.MaxProductVariantsCountToBuy + 1);

    const auto share = [this](float rate) { return rate * float(m_TotalProductCount_ToBuy) / 100; };
    // Displayed products round up and the others down, so rates that add up to 100 ask for no more
    // than the total: 50, 30 and 20 percent of 5 kinds give 3, 1 and 1.
    m_ProductCount_ToBePickedFrom_DisplayedProducts = int(std::ceil(share(strategy.DisplayedProductsRate)));
    m_ProductCount_ToBePickedFrom_UnlockedProducts = int(std::floor(share(strategy.UnlockedProductsRate)));
    m_ProductCount_ToBePickedFrom_ExpectedProducts = int(std::floor(share(strategy.ExpectedProductsRate)));

    const ProductLicenseManager& licenses = *ProductLicenseManager::Instance();
    m_ProductsToBuy.clear();
    AddProductsToBuy(InventoryManager::Instance()->DisplayedProducts(),
                     m_ProductCount_ToBePickedFrom_DisplayedProducts);
    AddProductsToBuy(licenses.UnlockedProducts(), m_ProductCount_ToBePickedFrom_UnlockedProducts);
    AddProductsToBuy(licenses.ProductsExpectedByLevel(), m_ProductCount_ToBePickedFrom_ExpectedProducts);

    ItemQuantity list;
    for (const int id : m_ProductsToBuy)
        list.Products[id] = Random::Range(1, strategy.MaxProductCountToBuy + 1);
    return list;
}

void CustomerManager::AddProductsToBuy(const std::vector<int>& source, int amount) {
    for (const int id : GetRandomProducts(source, amount)) {
        // A product may come from more than one source but is listed once, so the list can end up
        // shorter than planned.
        if (std::ranges::count(m_ProductsToBuy, id) == 0)
            m_ProductsToBuy.push_back(id);
    }
}

// The source is taken by value because each drawn entry is erased from it. An id that the source
// repeats can use up a draw without adding anything, so the result may be shorter than amount.
std::vector<int> CustomerManager::GetRandomProducts(std::vector<int> productCountData, int amount) {
    std::vector<int> drawn;
    for (; amount > 0 && !productCountData.empty(); --amount) {
        const auto entry = productCountData.begin() + Random::Range(0, int(productCountData.size()));
        if (std::ranges::count(drawn, *entry) == 0)
            drawn.push_back(*entry);
        productCountData.erase(entry);
    }
    return drawn;
}

} // namespace tb
