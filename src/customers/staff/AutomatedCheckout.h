#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Cashier;
class Checkout;
class SFXInstance;

/// Runs a counter's sales on a fixed timetable. It is enabled while a cashier is assigned.
class AutomatedCheckout final : public Component {
public:
    /// Metres that a cashier stands above `m_CashierPos`.
    static constexpr float kStandHeight = 0.15f;

    Ref<Object> m_CashierPos;
    Ref<Checkout> m_Checkout;
    Ref<Object> m_ShoppingBag;
    float m_ScanningInterval = 1;
    float m_IntervalAfterScanningAll = 1;
    float m_TakingPaymentInterval = 1;
    float m_FinishingPaymentDuration = 1;
    Ref<SFXInstance> m_CashierSFX;

    Ref<tb::Cashier> Cashier() const { return m_Cashier; }
    /// -1 without one.
    int CurrentCashierID() const;

    void Setup(Ref<tb::Cashier> cashier);
    void UpdateCashiersPosition();
    void RemoveCashier();
    void StartCashierCheckout();
    void FinishCheckout(bool paymentViaCreditCard);

private:
    void OnDisable() override { StopRoutines(); }

    Routine Scanning();
    Routine TakingPayment(bool paymentViaCreditCard);

    Ref<tb::Cashier> m_Cashier;
};

} // namespace tb
