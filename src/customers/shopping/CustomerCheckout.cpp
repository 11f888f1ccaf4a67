/*
 * Takes a customer through the queue and the payment to the way out. GoToCheckout subscribes to a
 * free counter, or joins the waiting list and wanders; MoveCheckoutPosition then places the
 * customer, and the first in line starts the checkout. m_Checkout, m_InCheckout and
 * m_HandingPayment carry the state between these steps. If the counter closes, the customer drops
 * it, withdraws the payment and starts over at GoToCheckout. Waiting and queueing both stop the
 * earlier walk before they begin a new one.
 */
#include "customers/checkout/CheckoutInteraction.h"
#include "customers/checkout/CheckoutManager.h"
#include "customers/payment/CustomerPayment.h"
#include "customers/payment/MoneyGenerator.h"
#include "customers/shopping/Customer.h"
#include "customers/shopping/CustomerAnimator.h"
#include "customers/spawning/CustomerGenerator.h"
#include "management/statistics/DailyStatisticsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Pool.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "presentation/warnings/WarningSystem.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"

namespace tb {

void Customer::GoToCheckout() {
    OnboardingManager::AdvanceFrom(OnboardingManager::kWaitForCustomer);
    CheckoutManager& counters = *CheckoutManager::Instance();
    if (const Ref<Checkout> checkout = counters.GetAvailableCheckout()) {
        checkout->Subscribe(this);
        return;
    }
    m_Checkout = {};
    Say(CustomerSpeechType::FULL_CHECKOUTS);
    counters.m_CustomersAwaiting.emplace_back(this);
    // A customer whose counter went away may still be walking to its place there.
    StopWalking();
    StartRoutine(WaitForAvailableCheckout());
}

void Customer::StopWalking() {
    StopRoutines();
    Owner().KillTweens();
}

// Wanders between random display slots without an end of its own; it lasts until the routines are
// stopped, as MoveCheckoutPosition does through StopWalking. Without a slot, it just pauses and
// tries again.
Routine Customer::WaitForAvailableCheckout() {
    for (;;) {
        if (const Ref<DisplaySlot> slot = DisplayManager::Instance()->GetRandomDisplaySlot())
            co_await MoveTo(StandPointAt(*slot));
        co_await Seconds(Random::Range(m_WaitingIdleRange.x, m_WaitingIdleRange.y));
    }
}

void Customer::MoveCheckoutPosition(Ref<Checkout> checkout, const TransformData& queuePosition, bool firstCustomer) {
    // The hand goes down for the walk, but m_HandingPayment stays set so that MoveToCheckout can
    // raise it again on arrival. SetHandingPayment would clear that flag.
    if (m_InCheckout && m_HandingPayment)
        m_Animator->HandPayment(false);
    StopWalking();
    // Moving up in the same queue keeps the signals already connected.
    if (checkout != m_Checkout)
        ListenTo(checkout);
    StartRoutine(MoveToCheckout(queuePosition, firstCustomer));
}

Routine Customer::MoveToCheckout(TransformData place, bool firstCustomer) {
    co_await MoveTo(place.Position);
    TurnTo(place.Rotation);
    // Those further back just stand; a later call with firstCustomer set lets them start.
    if (!firstCustomer)
        co_return;

    co_await Seconds(m_RotatingToDisplayTime);
    // Someone already in checkout was only moved, and must not start it a second time.
    if (!m_InCheckout)
        InteractWithCheckout();
    else if (m_HandingPayment)
        m_Animator->HandPayment(true);
    if (m_InCheckout && !m_Checkout->InInteraction() && !m_Checkout->HasCashier())
        WarningSystem::Instance()->RaiseCheckoutWarning();
}

void Customer::InteractWithCheckout() {
    if (!m_Checkout) {
        Log::Error("Checkout of customer is null");
    } else if (!m_Checkout->TakesCustomers()) {
        // Unsubscribe needs m_Checkout, which ForgetCheckout clears; GoToCheckout then looks for
        // another counter or waits.
        m_Checkout->Unsubscribe(this);
        ForgetCheckout();
        GoToCheckout();
    } else {
        m_InCheckout = true;
        m_Checkout->StartCheckout(m_ShoppingCart);
    }
}

void Customer::ListenTo(Ref<Checkout> checkout) {
    m_Checkout = checkout;
    CheckoutInteraction& mode = *CheckoutInteraction::Instance();
    mode.onCheckoutBoxed.Connect(this, &Customer::OnCheckoutBoxed);
    mode.onCheckoutClosed.Connect(this, &Customer::OnCheckoutMoved);
}

void Customer::ForgetCheckout() {
    m_Checkout = {};
    m_InCheckout = false;
    CheckoutInteraction& mode = *CheckoutInteraction::Instance();
    mode.onCheckoutBoxed.Disconnect(this);
    mode.onCheckoutClosed.Disconnect(this);
}

void Customer::OnCheckoutMoved(Ref<Checkout> movedCheckout) {
    // The signal names the counter concerned, and a customer reacts only to their own.
    if (movedCheckout != m_Checkout)
        return;
    ForgetCheckout();
    WithdrawPayment();
    GoToCheckout();
}

void Customer::DoPayment(bool viaCreditCard) {
    // Remembered so that WithdrawPayment puts away the right kind of payment.
    m_PaymentViaCreditCard = viaCreditCard;
    if (viaCreditCard)
        HandCard(true);
    else
        HandMoney(true);
}

void Customer::HandMoney(bool play) {
    // Earlier money goes back first, so a repeated call leaves nothing stray in the hand.
    Pool::Despawn(std::exchange(m_PaymentMoney, {}));
    if (play) {
        // The counter rounds after every item, so only its own total is sure to cover the bill.
        const float cash = CustomerPayment::GenerateRandomPayment(m_Checkout->TotalPrice());
        m_PaymentMoney = MoneyGenerator::Instance()->SpawnCustomerPayment(m_RightHand, cash);
    }
    SetHandingPayment(play);
}

Ref<Object> Customer::HandCard(bool play) {
    SetHandingPayment(play);
    // Unlike HandMoney, this gives the card to the caller, who has to despawn it as
    // WithdrawPayment does.
    if (!play)
        return std::exchange(m_PaymentCard, {});
    m_PaymentCard = MoneyGenerator::Instance()->SpawnCreditCard(m_RightHand);
    return m_PaymentCard;
}

void Customer::SetHandingPayment(bool handing) {
    m_Animator->HandPayment(handing);
    m_HandingPayment = handing;
}

void Customer::WithdrawPayment() {
    if (!m_HandingPayment)
        return;
    if (m_PaymentViaCreditCard)
        Pool::Despawn(HandCard(false));
    else
        HandMoney(false);
}

void Customer::FinishShopping(bool shortchange) {
    // Comes before the satisfied flag is read, since missing products lead to Disappoint.
    CheckForProductsMissing(shortchange);
    StartRoutine(ExitStore());
    DailyStatisticsManager& statistics = *DailyStatisticsManager::Instance();
    if (m_IsSatisfiedCustomer)
        statistics.AddSatisfiedCustomer();
    statistics.AddCustomer();
    ForgetCheckout();
}

void Customer::CheckForProductsMissing(bool shortchange) {
    if (m_ShoppingList.Products.empty() || FoundTheStoreEmpty())
        return;
    // Being shortchanged suppresses only the remark; the statistics and the disappointment still
    // follow. The pick has something to choose from, because an empty list has already returned.
    if (!shortchange) {
        const std::vector<int> missing = m_ShoppingList.Products.Keys();
        SayAbout(CustomerSpeechType::CANT_FIND_SOMETHING, Random::Pick(missing));
    }
    DailyStatisticsManager::Instance()->AddCouldntFindProduct();
    Disappoint();
}

Routine Customer::ExitStore() {
    CustomerGenerator& generator = *CustomerGenerator::Instance();
    co_await MoveTo(Random::Pick(generator.SpawningTransforms)->Position());
    Pool::Despawn(Owner());
}

} // namespace tb
