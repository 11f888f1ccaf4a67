#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Animator;

/// A hired cashier. The counter's `AutomatedCheckout` does the work; this is the person.
class Cashier final : public Component {
public:
    Ref<Animator> m_Animator;

    int CashierID() const { return m_CashierID; }
    void SetCashierID(int id) { m_CashierID = id; }
    void ScanAnimation();
    void TakePaymentAnimation();

private:
    int m_CashierID = -1;
};

} // namespace tb
