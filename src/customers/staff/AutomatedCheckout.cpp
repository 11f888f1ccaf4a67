/*
 * Plays the cashier's part in a sale with two timed routines. StartCashierCheckout brings out the
 * bag and scans the belt item by item; FinishCheckout, called separately, takes the payment,
 * completes the checkout and puts the bag away. Both routines use m_Cashier, so Setup has to come
 * before them.
 */
#include "customers/staff/AutomatedCheckout.h"

#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutBelt.h"
#include "customers/staff/Cashier.h"
#include "presentation/audio/SFXInstance.h"

namespace tb {

int AutomatedCheckout::CurrentCashierID() const { return m_Cashier ? m_Cashier->CashierID() : -1; }

void AutomatedCheckout::Setup(Ref<tb::Cashier> cashier) {
    m_Cashier = cashier;
    UpdateCashiersPosition();
}

void AutomatedCheckout::UpdateCashiersPosition() {
    m_Cashier->Owner().SetPose(m_CashierPos->Position() + kUp * kStandHeight, m_CashierPos->Rotation());
}

void AutomatedCheckout::RemoveCashier() {
    // Stopped first, because a routine that went on would dereference the cleared m_Cashier.
    StopRoutines();
    m_Cashier = {};
}

void AutomatedCheckout::StartCashierCheckout() {
    m_ShoppingBag->SetActive(true);
    StartRoutine(Scanning());
}

void AutomatedCheckout::FinishCheckout(bool paymentViaCreditCard) { StartRoutine(TakingPayment(paymentViaCreditCard)); }

Routine AutomatedCheckout::Scanning() {
    const CheckoutBelt& belt = *m_Checkout->Belt();
    while (!belt.Products().empty()) {
        co_await Seconds(m_ScanningInterval);
        // The belt may have been emptied during the wait, and front() needs an item.
        if (belt.Products().empty())
            co_return;
        m_Checkout->ProductScanned(belt.Products().front(), true);
        m_Cashier->ScanAnimation();
        m_CashierSFX->PlayScanningProductSFX();
    }
}

Routine AutomatedCheckout::TakingPayment(bool paymentViaCreditCard) {
    // With the default times, the payment is taken after 2 seconds and the checkout completed
    // after 3.
    co_await Seconds(m_IntervalAfterScanningAll);
    m_Cashier->TakePaymentAnimation();
    co_await Seconds(m_TakingPaymentInterval);
    m_Checkout->CashierTookPayment(paymentViaCreditCard);
    co_await Seconds(m_FinishingPaymentDuration);
    m_Cashier->ScanAnimation();
    m_Checkout->CashierCompletedCheckout();
    m_CashierSFX->PlayCheckoutSFX();
    m_ShoppingBag->SetActive(false);
}

} // namespace tb
