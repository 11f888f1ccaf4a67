/*
 * Loads the counters once from the saved records and keeps the live counters and their records in
 * step as counters come and go. Customers are given a random open counter with room, or are called
 * from a waiting list that is emptied from the front; cashiers are given the first unstaffed
 * counter, an open one if possible. Once loaded, m_CheckoutDatas points at the progression's own
 * list, so a change to it reaches the save.
 */
#include "customers/checkout/CheckoutManager.h"

#include "customers/checkout/Checkout.h"
#include "customers/staff/Cashier.h"
#include "customers/staff/EmployeeManager.h"
#include "foundation/save/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Pool.h"
#include "world/catalogue/IDManager.h"
#include "world/furniture/FurniturePlacingMode.h"
#include "world/furniture/PieceLoader.h"

namespace tb {

void CheckoutManager::SetupCheckouts() {
    // Runs from Start and from GetAvailableCheckoutForEmployee, whichever comes first; a second
    // load would duplicate the counters.
    if (!m_Checkouts.empty())
        return;
    SaveManager::ProgressionContainer& saved = *SaveManager::Instance()->Progression;
    m_CheckoutDatas = saved.CheckoutDatas;
    DropUnusableRecords();
    if (m_CheckoutDatas->empty())
        saved.HasList.CheckoutDatas = false; // a store always has a counter: the list was damaged

    // Of a new game's counters only the first is open: a lone shopkeeper cannot serve at two.
    bool first = true;
    for (const Ref<Checkout>& standIn : Owner().GetAllInChildren<Checkout>())
        standIn->SetIsOpen(std::exchange(first, false));
    m_Checkouts = LoadPieces<Checkout>(Owner(), m_CheckoutDatas, saved.HasList.CheckoutDatas);
}

// Before the defaults are considered, so that a damaged save still has somewhere to pay.
void CheckoutManager::DropUnusableRecords() {
    std::erase_if(*m_CheckoutDatas, [](const std::shared_ptr<CheckoutData>& record) {
        // A lookup that gives null fails the cast too, so such a record is dropped like one of
        // another kind of furniture.
        if (dynamic_cast<const CheckoutSO*>(IDManager::Instance()->FurnitureSO(record->FurnitureID)))
            return false;
        Log::Warning("Skipped a saved checkout: furniture {} is not a counter", record->FurnitureID);
        return true;
    });
}

void CheckoutManager::AddCheckout(Ref<Checkout> checkout) {
    m_Checkouts.push_back(checkout);
    m_CheckoutDatas->push_back(checkout->Data());
    checkout->PlacingMode()->SubscribeToMovingFurnitureInteraction();
}

// Records are compared by pointer, so the counter must still hold the record it was added or
// loaded with.
void CheckoutManager::RemoveCheckout(Ref<Checkout> checkout) {
    std::erase(m_Checkouts, checkout);
    std::erase(*m_CheckoutDatas, checkout->Data());
}

Ref<Checkout> CheckoutManager::GetAvailableCheckout() {
    m_TempCheckouts.clear();
    std::ranges::copy_if(m_Checkouts, std::back_inserter(m_TempCheckouts),
                         [](const Ref<Checkout>& checkout) { return !checkout->Full() && checkout->TakesCustomers(); });
    return m_TempCheckouts.empty() ? Ref<Checkout>() : Random::Pick(m_TempCheckouts);
}

std::optional<std::vector<Ref<Customer>>> CheckoutManager::GetAwaitingCustomer(int amount) {
    if (m_CustomersAwaiting.empty())
        return {};
    // Asking for 5 while 3 wait takes all 3. A zero or negative amount gives an empty list, unlike
    // the empty optional returned when nobody waits.
    const auto end = m_CustomersAwaiting.begin() + std::clamp(amount, 0, int(m_CustomersAwaiting.size()));
    std::vector<Ref<Customer>> called(m_CustomersAwaiting.begin(), end);
    m_CustomersAwaiting.erase(m_CustomersAwaiting.begin(), end);
    return called;
}

Ref<Checkout> CheckoutManager::GetAvailableCheckoutForEmployee() {
    SetupCheckouts();
    // A counter that is being moved is left out of both searches below.
    const auto unstaffed = [](const Ref<Checkout>& checkout) {
        return !checkout->HasCashier() && checkout->CurrentState() != Checkout::State::PLACING;
    };
    auto free = std::ranges::find_if(
        m_Checkouts, [&](const Ref<Checkout>& checkout) { return unstaffed(checkout) && checkout->TakesCustomers(); });
    if (free == m_Checkouts.end())
        free = std::ranges::find_if(m_Checkouts, unstaffed);
    return free == m_Checkouts.end() ? Ref<Checkout>() : *free;
}

void CheckoutManager::AddOrMoveCashier(Ref<Cashier> loadcashier) {
    const Ref<Checkout> checkout = GetAvailableCheckoutForEmployee();
    // With every counter staffed or being moved, a cashier who was passed in goes back to the
    // pool.
    if (!checkout) {
        Pool::Despawn(loadcashier);
        return;
    }
    if (const Ref<Cashier> cashier = loadcashier ? loadcashier : EmployeeManager::Instance()->GetAvailableCashier())
        checkout->AddCashier(cashier);
}

void CheckoutManager::RemoveCashier(Ref<Cashier> cashier) {
    const auto seat = std::ranges::find(m_Checkouts, cashier->CashierID(), &Checkout::CashierID);
    if (seat != m_Checkouts.end())
        (*seat)->RemoveCashier();
    std::erase(m_Cashiers, cashier);
}

} // namespace tb
