/*
 * Launches the game on a given save in an otherwise unused saves folder, then plays it while
 * topping up the customers once a second. The constructor returns once the main scene is running,
 * and the destructor ends the game before deleting the folder.
 */
#include "bench/BusyStore.h"

#include "customers/shopping/Customer.h"
#include "customers/spawning/CustomerManager.h"
#include "platform/scene/Scenes.h"

#include <fstream>

namespace tb {

BusyStore::BusyStore(const GameOptions& options, const Json& save) : m_Saves(options.data / "saves") {
    // False also means that the folder already exists. Stopping here keeps the destructor from
    // deleting saves that were there before.
    if (!std::filesystem::create_directories(m_Saves))
        throw PlaytestError("The benchmark needs a data folder without saves");
    // The temporary stream closes at the end of this statement, so the save is complete on disk
    // before the game starts.
    std::ofstream(m_Saves / "01-01-2025-12-00-00.json") << save;
    m_Tool.emplace(options);
    if (!m_Tool->StepUntil([] { return Scenes::CurrentName() == "Main Scene"; }, 30))
        throw PlaytestError("The store did not load");
    m_Tool->Step(2);
}

BusyStore::~BusyStore() {
    m_Tool.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_Saves, ignored);
}

Json BusyStore::Play(int seconds) {
    // The answer is dropped: this call begins the period that the last one reports on.
    m_Tool->Run("stats");
    m_FewestCustomers = std::numeric_limits<int>::max();
    long customerSeconds = 0;
    for (int second = 0; second < seconds; ++second) {
        const int customers = int(Scenes::FindAll<Customer>().size());
        m_FewestCustomers = std::min(m_FewestCustomers, customers);
        customerSeconds += customers;
        // At most two enter each second: with 10 about, two are added; with 21, one; with 22 or
        // more, none.
        for (int missing = std::min(kCustomers - customers, 2); missing > 0; --missing)
            CustomerManager::Instance()->SpawnCustomer();
        m_Tool->Wait(1);
    }
    m_MeanCustomers = double(customerSeconds) / std::max(seconds, 1);
    return m_Tool->Run("stats");
}

} // namespace tb
