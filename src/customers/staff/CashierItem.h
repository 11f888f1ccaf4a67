/*
 * Extends the staff card with a goal of completed checkouts, which GoalsMet answers through
 * CompletedCheckout.
 */
#pragma once

#include "customers/staff/StaffItem.h"

namespace tb {

struct CashierSO;

/// A cashier's hiring card.
class CashierItem final : public StaffItem {
public:
    // Has to be set before Start, which dereferences it.
    const CashierSO* m_CashierSetup = nullptr;
    Ref<LocalizedText> m_CashierName;
    Ref<LocalizedText> m_LocalizedCheckoutObjectiveText;

    bool CompletedCheckout() const;
    void Hire() override;
    void Fire() override;

private:
    void Start() override;
    bool GoalsMet() const override { return CompletedCheckout(); }
    void UpdateCheckoutObjective();
};

} // namespace tb
