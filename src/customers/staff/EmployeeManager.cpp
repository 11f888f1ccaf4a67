/*
 * Keeps two views of the staff: the saved id lists say who is hired, and the active lists hold
 * those spawned in the scene. OnCreate takes the save's lists and cleans them, and Start spawns
 * from them. A restocker appears as soon as they are hired, but a cashier only when a counter can
 * take one, so a hired cashier may be missing from m_ActiveCashiers. Products claimed by
 * restockers are tracked apart, by id.
 */
#include "customers/staff/EmployeeManager.h"

#include "customers/checkout/CheckoutManager.h"
#include "customers/staff/Cashier.h"
#include "customers/staff/EmployeeGenerator.h"
#include "customers/staff/Restocker.h"
#include "foundation/save/SaveManager.h"
#include "management/money/MoneyManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Pool.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

/// A damaged save may name someone twice, or someone who does not exist.
void KeepOnlyKnown(std::vector<int>& ids, const std::function<bool(int)>& isKnown) {
    // The old ids are moved out and the list is refilled in place, in the same order, so the save
    // that shares it is cleaned too. Saved ids 3, 3 and 9, with 9 unknown, leave one 3 and give
    // two warnings.
    for (const int id : std::exchange(ids, {})) {
        if (!Holds(ids, id) && isKnown(id))
            ids.push_back(id);
        else
            Log::Warning("Skipped the saved employee with id {}", id);
    }
}

bool PayStaff(float cost) {
    MoneyManager& money = *MoneyManager::Instance();
    if (!money.HasMoney(cost))
        return false;
    money.MoneyTransition(-cost, MoneyManager::TransitionType::STAFF);
    return true;
}

bool CanEmployCashier(int cashierID) { return IDManager::Instance()->CashierSO(cashierID) != nullptr; }

} // namespace

void EmployeeManager::OnCreate() {
    m_CashiersData = SaveManager::Instance()->Employees->CashiersData;
    m_RestockersData = SaveManager::Instance()->Employees->RestockersData;
    // Spawning and wages look these ids up without checking them again, so unknown ones have to go
    // now.
    KeepOnlyKnown(*m_CashiersData, CanEmployCashier);
    KeepOnlyKnown(*m_RestockersData, [this](int id) { return CanEmployRestocker(id); });
}

void EmployeeManager::Start() {
    for (const int id : *m_CashiersData)
        SpawnCashier(id);
    for (const int id : *m_RestockersData)
        SpawnRestocker(id);
}

bool EmployeeManager::IsCashierHired(int cashierID) const { return Holds(*m_CashiersData, cashierID); }

bool EmployeeManager::IsRestockerHired(int restockerID) const { return Holds(*m_RestockersData, restockerID); }

// SpawnRestocker dereferences both the catalogue entry and the place, and relies on this check.
bool EmployeeManager::CanEmployRestocker(int restockerID) const {
    return IDManager::Instance()->RestockerSO(restockerID) && GetSpawnPosition(restockerID);
}

bool EmployeeManager::HireCashier(int cashierID, float hiringCost) {
    // PayStaff stands last because it takes the money; the earlier tests keep an already hired or
    // unknown cashier from being charged for.
    if (IsCashierHired(cashierID) || !CanEmployCashier(cashierID) || !PayStaff(hiringCost))
        return false;
    m_CashiersData->push_back(cashierID);
    SpawnCashier(cashierID);
    return true;
}

bool EmployeeManager::HireRestocker(int restockerID, float hiringCost) {
    if (IsRestockerHired(restockerID) || !CanEmployRestocker(restockerID) || !PayStaff(hiringCost))
        return false;
    m_RestockersData->push_back(restockerID);
    SpawnRestocker(restockerID);
    return true;
}

void EmployeeManager::FireCashier(int cashierID) {
    // The id goes first, so GetAvailableCashier can't offer this cashier again once they are out
    // of the scene.
    std::erase(*m_CashiersData, cashierID);
    DespawnCashier(cashierID);
}

void EmployeeManager::FireRestocker(int restockerID) {
    std::erase(*m_RestockersData, restockerID);
    DespawnRestocker(restockerID);
}

// Pays everyone on the id lists, so a cashier at home without a counter earns the wage too.
// Returns null when nobody is hired, and then no transaction is made.
std::shared_ptr<PlayerPaymentData> EmployeeManager::DailyWage() {
    if (m_CashiersData->empty() && m_RestockersData->empty())
        return nullptr;
    const auto wages = std::make_shared<PlayerPaymentData>();
    wages->PaymentType = PlayerPaymentType::STAFF;
    for (const int id : *m_CashiersData)
        wages->Amount += IDManager::Instance()->CashierSO(id)->DailyWage;
    for (const int id : *m_RestockersData)
        wages->Amount += IDManager::Instance()->RestockerSO(id)->DailyWage;
    MoneyManager::Instance()->MoneyTransition(-RoundToCents(wages->Amount), MoneyManager::TransitionType::STAFF);
    return wages;
}

void EmployeeManager::SpawnCashier(int cashierID) {
    CheckoutManager& counters = *CheckoutManager::Instance();
    if (counters.GetAvailableCheckoutForEmployee()) // otherwise they stay at home until a counter asks for someone
        counters.AddOrMoveCashier(CreateCashier(cashierID));
}

// Spawns the first hired cashier, in the order of the id list, who is not yet in the scene. The
// caller has to place them at a counter, and gets an empty reference when everyone is already out.
Ref<Cashier> EmployeeManager::GetAvailableCashier() {
    for (const int id : *m_CashiersData) {
        if (!ActiveCashier(id))
            return CreateCashier(id);
    }
    return {};
}

Ref<Cashier> EmployeeManager::CreateCashier(int cashierID) {
    const Ref<Cashier> cashier =
        EmployeeGenerator::Instance()->SpawnCashier(IDManager::Instance()->CashierSO(cashierID)->CashierPrefab);
    // ActiveCashier compares this id, so it is set before the cashier joins the list.
    cashier->SetCashierID(cashierID);
    m_ActiveCashiers.push_back(cashier);
    return cashier;
}

Ref<Cashier> EmployeeManager::ActiveCashier(int cashierID) const {
    const auto found = std::ranges::find(m_ActiveCashiers, cashierID, &Cashier::CashierID);
    return found == m_ActiveCashiers.end() ? Ref<Cashier>() : *found;
}

void EmployeeManager::DespawnCashier(int cashierID) {
    if (const Ref<Cashier> cashier = ActiveCashier(cashierID))
        PoolCashier(cashier);
    else
        Log::Error("Couldn't find cashier with id: {} to despawn", cashierID);
}

// Takes a cashier out of the scene but leaves the saved id alone, so one who is still hired can
// return through GetAvailableCashier.
void EmployeeManager::PoolCashier(Ref<Cashier> cashier) {
    CheckoutManager::Instance()->RemoveCashier(cashier);
    Pool::Despawn(cashier);
    std::erase(m_ActiveCashiers, cashier);
}

void EmployeeManager::SpawnRestocker(int restockerID) {
    const Object& place = *GetSpawnPosition(restockerID);
    const Ref<Restocker> restocker = EmployeeGenerator::Instance()->SpawnRestocker(
        IDManager::Instance()->RestockerSO(restockerID)->RestockerPrefab, place.Position(), place.Rotation());
    restocker->SetRestockerID(restockerID);
    m_ActiveRestockers.push_back(restocker);
}

void EmployeeManager::DespawnRestocker(int restockerID) {
    const auto found = std::ranges::find(m_ActiveRestockers, restockerID, &Restocker::RestockerID);
    if (found == m_ActiveRestockers.end()) {
        Log::Error("Couldn't find restocker with id: {} to despawn", restockerID);
        return;
    }
    (*found)->DropTheBox();
    Pool::Despawn(*found);
    m_ActiveRestockers.erase(found);
}

// Ids count from 1: with three places, id 1 takes index 0 and id 3 index 2, while 0 or 4 gives an
// empty reference, which makes CanEmployRestocker refuse.
Ref<Object> EmployeeManager::GetSpawnPosition(int restockerID) const {
    const bool hasPlace = restockerID >= 1 && restockerID <= int(m_RestockerSpawnPositions.size());
    return hasPlace ? m_RestockerSpawnPositions[restockerID - 1] : Ref<Object>();
}

void EmployeeManager::OccupyProductID(int productID, bool occupy) {
    // Erasing first keeps an id in the list at most once, so a single call with false frees the
    // product however often it was claimed.
    std::erase(m_OccupiedProductsByRestockers, productID);
    if (occupy)
        m_OccupiedProductsByRestockers.push_back(productID);
}

bool EmployeeManager::IsProductOccupied(int productID) const {
    return Holds(m_OccupiedProductsByRestockers, productID);
}

} // namespace tb
