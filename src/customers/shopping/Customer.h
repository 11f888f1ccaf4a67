#pragma once

#include "foundation/records/ItemQuantity.h"
#include "foundation/records/TransformData.h"
#include "platform/scene/Component.h"
#include "presentation/warnings/WarningTypes.h"

namespace tb {

class Checkout;
class CustomerAnimator;
class Display;
class DisplaySlot;
class NavAgent;
class Product;

/// A shopper. It walks in, fills its list from the displays, queues, pays and walks out, all as routines of its own.
/// The shopping is in Customer.cpp, and all from the choice of a counter on in CustomerCheckout.cpp.
class Customer final : public Component {
public:
    static constexpr float m_CreditCardPaymentChance = 0.5f;
    static constexpr float m_IdleWaitingDuration = 3;
    static constexpr float m_ExpensiveProductAnimationDuration = 2;
    static constexpr float m_RotatingToDisplayTime = 0.3f;
    static constexpr float m_TakingProductTime = 0.2f;
    static constexpr float m_RotationSmoothness = 5;
    static constexpr Vec2 m_ExtraPurchaseAmount{0, 1};
    static constexpr Vec2 m_WaitingIdleRange{2, 8}; // seconds

    Ref<CustomerAnimator> m_Animator;
    Ref<NavAgent> m_Agent;
    Ref<Object> m_RightHand;
    Ref<Object> m_ShoppingBag;
    int m_StorePointPenalty = 1;

    const ItemQuantity& ShoppingCart() const { return m_ShoppingCart; }
    void SetShoppingCart(ItemQuantity cart) { m_ShoppingCart = std::move(cart); }
    const ItemQuantity& ShoppingList() const { return m_ShoppingList; }
    void SetShoppingList(ItemQuantity list) { m_ShoppingList = std::move(list); }
    void SetIsSatisfied(bool satisfied) { m_IsSatisfiedCustomer = satisfied; }
    bool IsPlayingAnimation() const { return m_IsPlayingAnimation; }
    void SetIsPlayingAnimation(bool playing) { m_IsPlayingAnimation = playing; }
    bool PaymentViaCreditCard() const { return m_PaymentViaCreditCard; }
    void SetPaymentViaCreditCard(bool viaCard) { m_PaymentViaCreditCard = viaCard; }
    bool HandingPayment() const { return m_HandingPayment; }
    /// It stands at the head of a line and its sale has begun.
    bool InCheckout() const { return m_InCheckout; }
    bool IsShopping() const { return !m_ShoppingCart.Products.empty(); }
    void SetIsShopping(bool shopping);

    // Shopping
    void GoToStore(Vec3 doorPosition);
    void StartShopping();
    bool TakeProduct(Ref<DisplaySlot> displaySlot, int productID);
    bool PurchasedProductOnce(int productID) const { return m_ShoppingCart.ProductPrice.Contains(productID); }
    void HoldProduct();
    void ReleaseProduct();

    // At the counter
    void GoToCheckout();
    void MoveCheckoutPosition(Ref<Checkout> checkout, const TransformData& queuePosition, bool firstCustomer);
    void InteractWithCheckout();
    void DoPayment(bool viaCreditCard);
    void HandMoney(bool play);
    /// A withdrawn card is the caller's to dispose of.
    Ref<Object> HandCard(bool play);
    /// Puts away the cash or card that it holds out, if any.
    void WithdrawPayment();
    void FinishShopping(bool shortchange);
    void CheckForProductsMissing(bool shortchange);

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine MoveTo(Vec3 target);
    Routine GoToDoor(Vec3 doorPosition);
    Routine Shopping();
    Routine ProcessShoppingList();
    Routine TakeProductsFromDisplay(Ref<DisplaySlot> displaySlot, int productID);
    Routine WalkAroundIdle(Ref<DisplaySlot> displaySlot);
    Routine MoveToCheckout(TransformData place, bool firstCustomer);
    Routine WaitForAvailableCheckout();
    Routine ExitStore();

    void TurnTo(Quat rotation);
    /// The slot's stand point, or one beside it when another customer stands or is heading there.
    Vec3 StandPointAt(const DisplaySlot& slot) const;
    bool Wants(int productID) const { return m_ShoppingList.Products.ValueOr(productID, 0) >= 1; }
    /// Says why when it does not.
    bool AcceptsPrice(int productID);
    void Say(CustomerSpeechType speech);
    void SayAbout(CustomerSpeechType speech, int productID);
    bool FoundTheStoreEmpty() const;
    void LeaveEmptyHanded();
    void Disappoint();
    void OnDisplayMoved(Ref<Display> display);

    /// Ends every walk, wait and turn, so that the routine started next is the only one steering.
    void StopWalking();
    void SetHandingPayment(bool handing);
    void ListenTo(Ref<Checkout> checkout);
    void ForgetCheckout();
    void OnCheckoutBoxed(Ref<Checkout> boxedCheckout) { OnCheckoutMoved(boxedCheckout); }
    void OnCheckoutMoved(Ref<Checkout> movedCheckout);

    ItemQuantity m_ShoppingList;
    ItemQuantity m_ShoppingCart;
    Ref<Product> m_CurrentItem;
    bool m_IsPickingUp = false;
    bool m_IsPlayingAnimation = false;
    bool m_IsSatisfiedCustomer = true;
    bool m_StartedShopping = false;
    Ref<Checkout> m_Checkout;
    Ref<Object> m_PaymentMoney;
    Ref<Object> m_PaymentCard;
    bool m_InCheckout = false;
    bool m_HandingPayment = false;
    bool m_PaymentViaCreditCard = false;
    Ref<Display> m_TargetDisplay;
};

} // namespace tb
