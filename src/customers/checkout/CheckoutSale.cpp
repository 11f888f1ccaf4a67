/*
 * Takes a sale from the cart on the belt to the booked income. StartCheckout hands it to the
 * cashier's routine or to the player, whose sale moves from SCANNING through CUSTOMER_HANDING_CASH
 * and PAYMENT_CASH, or CUSTOMER_HANDING_CARD and PAYMENT_CREDIT_CARD, back to IDLE. The player's
 * payment steps check that state first, so a late or repeated call does nothing. All three ways of
 * finishing go through BookSale, which clears the register and asks for the next customer, so
 * anything that needs the paying customer or the amounts must come before it.
 */
#include "customers/checkout/CashRegisterScreen.h"
#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutBelt.h"
#include "customers/checkout/CheckoutManager.h"
#include "customers/checkout/CheckoutScreen.h"
#include "customers/payment/CheckoutChangeManager.h"
#include "customers/payment/CheckoutDrawer.h"
#include "customers/payment/MoneyPack.h"
#include "customers/payment/PosTerminal.h"
#include "customers/shopping/Customer.h"
#include "customers/staff/AutomatedCheckout.h"
#include "foundation/save/SaveManager.h"
#include "management/statistics/DailyStatisticsManager.h"
#include "management/store/StoreLevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/scene/Pool.h"
#include "presentation/audio/SFXManager.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "presentation/warnings/WarningSystem.h"
#include "world/hints/InteractionHintsManager.h"
#include "world/products/Product.h"

namespace tb {
namespace {

constexpr float kHopIntoBag = 0.4f; // metres: over the terminal and the bag's rim
constexpr float kShareInBag = 0.6f; // of its size, so that the largest product fits

// The tutorial's cash step forces cash and its card step forces a card; at other times the draw
// decides. With a chance of 0.4, a draw of 0.25 means a card.
bool DrawPaymentByCard() {
    const bool drawn = Random::Value() <= Customer::m_CreditCardPaymentChance;
    if (OnboardingManager::IsAt(OnboardingManager::kTakeCash))
        return false;
    return drawn || OnboardingManager::IsAt(OnboardingManager::kTakeCard);
}

} // namespace

void Checkout::StartCheckout(ItemQuantity shoppingCart) {
    m_CurrentShoppingCart = std::move(shoppingCart);
    m_Belt->PlaceProducts(m_CurrentShoppingCart);
    if (m_HasCashier) {
        m_AutomatedCheckout->StartCashierCheckout();
        return;
    }
    ChangeState(State::SCANNING);
    Log::Info("StartCheckout");
}

void Checkout::ProductScanned(Ref<Product> product, bool cashier) {
    // The total must change before AddProduct, because the screen reads it back from this counter.
    // Rounding at every item keeps float errors from piling up, which the exact comparison in
    // TryFinishingCardPayment relies on.
    m_TotalPrice = RoundToCents(m_TotalPrice + product->Price());
    m_CheckoutScreen->AddProduct(*product);
    m_Belt->ProductScanned(product);

    Object& item = product->Owner();
    item.KillTweens();
    item.TweenScale(item.LocalScale() * kShareInBag, m_MovingProductToBagTime);
    item.TweenJump(m_ShoppingBag->Position(), kHopIntoBag, 1, m_MovingProductToBagTime).OnComplete([product] {
        product->ResetProduct();
        Pool::Despawn(product);
    });
    if (!cashier)
        SFXManager::Instance()->PlayScanningProductSFX();
}

void Checkout::FinishedScanning() {
    if (m_Customers.empty())
        return;
    const bool byCard = DrawPaymentByCard();
    m_Customers.front()->DoPayment(byCard);
    if (m_HasCashier)
        m_AutomatedCheckout->FinishCheckout(byCard);
    else
        ChangeState(byCard ? State::CUSTOMER_HANDING_CARD : State::CUSTOMER_HANDING_CASH);
}

void Checkout::TookCustomersCash(float payment) {
    if (m_State != State::CUSTOMER_HANDING_CASH)
        return;
    m_ReceivedPayment = payment;
    // A total of 12.35 paid with 20 gives 7.65 to hand back.
    m_CorrectChange = RoundToCents(m_ReceivedPayment - m_TotalPrice);
    ShowChange();
    m_Customers.front()->HandMoney(false);
    OpenDrawer(true);
    SFXManager::Instance()->PlayMoneyPaperSFX();
    SFXManager::Instance()->PlayCashRegister(true);
    ChangeState(State::PAYMENT_CASH);
}

void Checkout::OpenDrawer(bool open) {
    m_CashRegisterAnimator->SetBool("Open", open);
    m_CheckoutDrawer->SetMoneyInteraction(open);
    m_CollectingChange = open;
}

void Checkout::ShowChange() {
    m_RegisterScreen->SetTotalText(m_TotalPrice);
    m_RegisterScreen->SetReceivedText(m_ReceivedPayment);
    m_RegisterScreen->SetCorrectChangeText(m_CorrectChange);
    m_RegisterScreen->SetChangeText(m_CollectedChange);
    m_RegisterScreen->SetChangeTextColor(m_ReachedMinChange() ? m_CorrectChangeColor : m_WrongChangeColor);
}

void Checkout::AddOrRemoveChange(Ref<MoneyPack> money, bool add) {
    if (m_State != State::PAYMENT_CASH)
        return;
    const float value = money->Value();
    if (add && !CanAffordChange(value)) {
        ShowNoEnoughMoney();
        return;
    }
    // The sum changes only if a piece really joined or left the stack, so the figure matches the
    // money on show.
    if (!m_ChangeManager->AddOrRemoveMoney(money, add))
        return;

    m_CollectedChange = RoundToCents(m_CollectedChange + (add ? value : -value));
    ShowChange();
    const Ref<OnboardingManager> tutorial = OnboardingManager::Instance();
    if (tutorial && !tutorial->OverChange() && m_CollectedChange > m_CorrectChange)
        tutorial->ShowOverChangeWarning();
}

bool Checkout::CanAffordChange(float piece) const {
    // Change up to the customer's own payment is covered by that payment, so only the part beyond
    // it needs funds. With 20 received and 15 collected, adding a 5 needs nothing but a 10 needs 5
    // from the store.
    const float excess = RoundToCents(m_CollectedChange + piece - m_ReceivedPayment);
    return excess <= 0 || MoneyManager::Instance()->HasMoney(excess);
}

void Checkout::ShowNoEnoughMoney() {
    if (m_NoEnoughMoneyIndicator->ActiveSelf())
        return;
    m_NoEnoughMoneyIndicator->SetActive(true);
    AfterReal(m_NoEnoughMoneyIndicatorLifetime, [this] { m_NoEnoughMoneyIndicator->SetActive(false); });
}

bool Checkout::m_ReachedMinChange() const { return RoundToCents(m_CollectedChange) >= RoundToCents(m_CorrectChange); }

bool Checkout::m_CanApproveChange() const {
    // Both limits must hold, and both factors are fractions. With a tolerance of 0.9 and a share
    // of 0.02, correct change of 10.00 on a total of 20.00 needs 9.00 by the first but 9.60 by the
    // second.
    return RoundToCents(m_CollectedChange) >= RoundToCents(m_CorrectChange * m_ChangeTolerance) &&
           m_CorrectChange - m_CollectedChange <= m_TotalPrice * m_MaxPercentageOfTotalPriceForMissingChange;
}

bool Checkout::TryFinishingCashPayment() {
    if (m_Customers.empty() || m_State != State::PAYMENT_CASH || m_ReceivedPayment <= 0)
        return false;
    if (!m_CanApproveChange()) {
        WarningSystem::Instance()->RaiseInteractionWarning(InteractionWarningType::INSUFFICIENT_CHANGE);
        return false;
    }
    // Judged before BookSale, which zeroes the amounts and lets the customer go. The store books
    // what it kept: 20 received and 7 returned make 13, even if 7.65 was due.
    const bool shortchange = JudgeChange();
    BookSale(RoundToCents(m_ReceivedPayment - m_CollectedChange), shortchange);
    OpenDrawer(false);
    SFXManager::Instance()->PlayCashRegister(false);
    OnboardingManager::AdvanceFrom(OnboardingManager::kTakeCash);
    CountPlayerSale();
    return true;
}

bool Checkout::JudgeChange() {
    // The chance here is in percent: at 30, a draw of 45 lets the short change pass and still
    // earns the point, while a draw of 12 brings the complaint and the penalty.
    if (m_ReachedMinChange() || Random::Range(0.0f, 100.0f) > m_PointPenaltyChanceOnLowChange) {
        StoreLevelManager::Instance()->AddPoint(m_StorePointPerCheckout);
        return false;
    }
    Customer& customer = *m_Customers.front();
    WarningSystem::Instance()->SpawnCustomerSpeech(CustomerSpeechType::THIS_IS_THEFT, customer.Owner());
    DailyStatisticsManager::Instance()->AddIncorrectChangeAmount();
    customer.SetIsSatisfied(false);
    StoreLevelManager::Instance()->RemovePoint(m_PointPenaltyOnLowChange);
    return true;
}

void Checkout::TookCustomersCard() {
    if (m_State != State::CUSTOMER_HANDING_CARD)
        return;
    m_PosTerminal->PlaceCreditCard(m_Customers.front()->HandCard(false));
    ChangeState(State::PAYMENT_CREDIT_CARD);
}

bool Checkout::TryFinishingCardPayment(float posTotal) {
    if (m_Customers.empty() || m_State != State::PAYMENT_CREDIT_CARD)
        return false;
    // The match is exact. A wrong amount leaves the state as it is, so the player can enter
    // another.
    if (posTotal != m_TotalPrice) {
        WarningSystem::Instance()->RaiseInteractionWarning(
            InteractionWarningType::INCORRECT_PAYMENT_AMOUNT_ON_POS_TERMINAL);
        return false;
    }
    SetPosInteraction(false);
    BookSale(m_TotalPrice, false);
    CountPlayerSale();
    InteractionHintsManager::Instance()->Clear();
    StoreLevelManager::Instance()->AddPoint(m_StorePointPerCheckout);
    OnboardingManager::AdvanceFrom(OnboardingManager::kTakeCard);
    return true;
}

void Checkout::CashierTookPayment(bool paymentViaCreditCard) {
    if (m_Customers.empty())
        return;
    if (paymentViaCreditCard)
        Pool::Despawn(m_Customers.front()->HandCard(false));
    else
        m_Customers.front()->HandMoney(false);
}

// A cashier's sale earns the point but skips CountPlayerSale, so it neither raises the completed
// count nor signals onCheckoutCompleted.
void Checkout::CashierCompletedCheckout() {
    if (m_Customers.empty())
        return;
    BookSale(m_TotalPrice, false);
    StoreLevelManager::Instance()->AddPoint(m_StorePointPerCheckout);
}

void Checkout::BookSale(float income, bool shortchange) {
    MoneyManager::Instance()->MoneyTransition(income, MoneyManager::TransitionType::CHECKOUT_INCOME);
    const Ref<Customer> customer = m_Customers.front();
    customer->FinishShopping(shortchange);
    Unsubscribe(customer);
    // Comes before the screen is cleared, because Clear writes the total again from this counter
    // and would otherwise show the old one.
    ResetCashRegister();
    if (!m_HasCashier)
        ChangeState(State::IDLE);
    m_CheckoutScreen->Clear();
    AskForCustomer();
}

void Checkout::CountPlayerSale() {
    // Counted before the signal, so that listeners read the new number.
    ++SaveManager::Instance()->Progression->CompletedCheckoutCount;
    CheckoutManager::Instance()->onCheckoutCompleted.Raise();
    SFXManager::Instance()->PlayCheckoutSFX();
}

void Checkout::ResetCashRegister() {
    m_TotalPrice = m_ReceivedPayment = m_CorrectChange = m_CollectedChange = 0;
    ShowChange();
    m_ChangeManager->ResetChange();
    m_PosTerminal->RefreshTerminal();
}

void Checkout::AbandonSale() {
    // Stopped first, so that the cashier's routine does not go on working with a belt that is
    // being cleared.
    m_AutomatedCheckout->StopRoutines();
    SetPosInteraction(false);
    m_Belt->ClearBelt();
    m_CurrentShoppingCart = {};
    ResetCashRegister();
    m_CheckoutScreen->Clear();
    OpenDrawer(false);
}

void Checkout::RefreshCurrentCheckout() {
    // A customer who is still walking up starts the sale on arriving.
    if (m_State == State::IDLE || m_State == State::PLACING || m_Customers.empty() ||
        !m_Customers.front()->InCheckout())
        return;
    m_Customers.front()->WithdrawPayment();
    AbandonSale();
    // The whole cart is laid out again from the customer's side, since AbandonSale has emptied the
    // counter's own.
    StartCheckout(m_Customers.front()->ShoppingCart());
}

} // namespace tb
