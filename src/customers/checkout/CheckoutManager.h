#pragma once

#include "platform/scene/SceneSingleton.h"

#include <optional>

namespace tb {

class Cashier;
class Checkout;
class Customer;
struct CheckoutData;

/// Knows the store's counters: it builds them from the save, chooses one for each customer and seats the cashiers.
class CheckoutManager final : public SceneSingleton<CheckoutManager> {
public:
    using Records = std::shared_ptr<std::vector<std::shared_ptr<CheckoutData>>>;

    /// Customers who found no counter with room, oldest first.
    std::vector<Ref<Customer>> m_CustomersAwaiting;
    /// After every sale that the player completes.
    Signal<> onCheckoutCompleted;

    const std::vector<Ref<Checkout>>& Checkouts() const { return m_Checkouts; }
    void SetData(Records records) { m_CheckoutDatas = std::move(records); }
    /// The caller has made the counter under this manager's object.
    void AddCheckout(Ref<Checkout> checkout);
    void RemoveCheckout(Ref<Checkout> checkout);

    /// A random counter that takes customers and has room.
    Ref<Checkout> GetAvailableCheckout();
    /// Takes them off the waiting list. Nothing when nobody waits.
    std::optional<std::vector<Ref<Customer>>> GetAwaitingCustomer(int amount);

    const std::vector<Ref<Cashier>>& Cashiers() const { return m_Cashiers; }
    bool HasAvailableCashierSlot(int totalCashierCount) const { return int(m_Checkouts.size()) >= totalCashierCount; }
    /// The first counter without a cashier that takes customers, else the first closed one: a cashier at a closed
    /// counter serves nobody while another's line waits.
    Ref<Checkout> GetAvailableCheckoutForEmployee();
    /// Without a cashier, it seats a hired one who has no counter yet.
    void AddOrMoveCashier(Ref<Cashier> loadcashier);
    void RemoveCashier(Ref<Cashier> cashier);

private:
    void Start() override { SetupCheckouts(); }

    void SetupCheckouts();
    void DropUnusableRecords();

    std::vector<Ref<Checkout>> m_Checkouts;
    Records m_CheckoutDatas = std::make_shared<Records::element_type>();
    std::vector<Ref<Checkout>> m_TempCheckouts;
    std::vector<Ref<Cashier>> m_Cashiers;
};

} // namespace tb
