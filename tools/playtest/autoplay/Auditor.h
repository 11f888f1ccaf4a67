#pragma once

#include "platform/core/OrderedMap.h"
#include "playtest/Playtest.h"

namespace tb {

class Customer;
class NavAgent;

/// Watches the store while the autoplayer runs it: money and units must add up, and walkers must get somewhere. It
/// throws a `CaughtFault` out of the frame in which it finds otherwise.
class Auditor final : public Referable {
public:
    explicit Auditor(Playtest& game);

    void Check();

    struct Takings {
        int customers = 0;
        double income = 0;
    };
    /// Since the last call.
    Takings TakeTakings() { return std::exchange(m_Takings, {}); }

private:
    struct Walk {
        Ref<NavAgent> agent;
        Vec3 from;
        double since;
    };

    void OnFrame();
    void OnOrder();
    void OnSale(float income);
    int UnitsInStore() const;
    void CheckWalkers();

    double m_Balance;
    int m_Supplied = 0; // at the start, and delivered since
    int m_Sold = 0;
    std::vector<Ref<Customer>> m_Paid; // still on their way out with their carts
    /// Out and about when the audit began, so they may have paid already; with the units that each had then.
    OrderedMap<Ref<Customer>, int> m_Earlier;
    std::vector<Walk> m_Walks;
    Takings m_Takings;
    double m_NextCheck = 0;
    bool m_HadStarterBox;
};

} // namespace tb
