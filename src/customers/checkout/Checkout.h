#pragma once

#include "foundation/records/ItemQuantity.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "world/interaction/IInteractable.h"

namespace tb {

class Animator;
class AutomatedCheckout;
class Cashier;
class CashRegisterScreen;
class CheckoutBelt;
class CheckoutChangeManager;
class CheckoutDrawer;
class CheckoutScreen;
class Customer;
class FurniturePlacingMode;
class MoneyPack;
class PosTerminal;
class Product;
class Queue;
struct CheckoutData;

/// A checkout counter: its line of customers, its staffing and the sale in progress.
/// The sale itself, from the belt to the booking, is in CheckoutSale.cpp.
class Checkout final : public Component, public IInteractable {
public:
    enum class State {
        IDLE,
        SCANNING,
        CUSTOMER_HANDING_CASH,
        CUSTOMER_HANDING_CARD,
        PAYMENT_CREDIT_CARD,
        PLACING,
        PAYMENT_CASH,
        CASHIER,
        CLOSED,
    };

    static constexpr float m_MovingProductToBagTime = 1;
    /// The share of the correct change that must at least be given.
    static constexpr float m_ChangeTolerance = 0.5f;
    static constexpr float m_MaxPercentageOfTotalPriceForMissingChange = 0.5f;

    Ref<Queue> m_Queue;
    Ref<CheckoutBelt> m_Belt;
    Ref<CheckoutScreen> m_CheckoutScreen;
    Ref<CheckoutDrawer> m_CheckoutDrawer;
    Ref<CheckoutChangeManager> m_ChangeManager;
    Ref<Animator> m_CashRegisterAnimator;
    Ref<Object> m_CheckoutPosition;
    Ref<Object> m_CheckoutCamera;
    Ref<Object> m_ShoppingBag;
    Ref<Object> m_ClosedSign;
    Ref<FurniturePlacingMode> m_PlacingMode;
    int m_ID = -1;
    Ref<AutomatedCheckout> m_AutomatedCheckout;
    Ref<CashRegisterScreen> m_RegisterScreen;
    Color m_CorrectChangeColor;
    Color m_WrongChangeColor;
    Ref<Object> m_NoEnoughMoneyIndicator;
    float m_NoEnoughMoneyIndicatorLifetime = 2; // seconds of real time
    Ref<PosTerminal> m_PosTerminal;
    int m_StorePointPerCheckout = 0;
    int m_PointPenaltyOnLowChange = 0;
    float m_PointPenaltyChanceOnLowChange = 0; // percent

    InteractactableType Type() const override { return InteractactableType::CHECKOUT; }
    bool ContinousInteraction() const override { return true; }
    tb::InteractionType InteractionType() const override { return tb::InteractionType::ALL; }
    std::string InstantInteractionHint() const override { return "_tapToCheckOut"; }
    std::string HoldingInteractionHint() const override { return "_carryHold"; }
    std::string SecondInteractionHint() const override { return IsOpen() ? "_closeCheckout" : "_openCheckout"; }
    /// The player steps up to serve.
    bool InstantInteract() override;
    /// The player picks the counter up.
    bool HoldingInteract() override;
    /// Closes an open counter, or opens a closed one.
    bool CustomInteract() override;

    int ID() const { return m_ID; }
    /// Made from the present pose when the counter has none yet.
    const std::shared_ptr<CheckoutData>& Data();
    void SetData(std::shared_ptr<CheckoutData> data);
    bool IsOpen() const;
    void SetIsOpen(bool open);
    State CurrentState() const { return m_State; }
    State StateBeforeMoving() const { return m_StateBeforeMoving; }
    void ChangeState(State newState);
    /// Neither closed nor being moved.
    bool TakesCustomers() const { return m_State != State::CLOSED && m_State != State::PLACING; }
    /// The player is serving here.
    bool InInteraction() const { return m_InInteraction; }
    void SetInInteraction(bool inInteraction) { m_InInteraction = inInteraction; }
    /// The player is typing on the terminal.
    bool PosInteraction() const { return m_PosInteraction; }
    void SetPosInteraction(bool typing);
    Ref<CheckoutBelt> Belt() const { return m_Belt; }
    Ref<FurniturePlacingMode> PlacingMode() const { return m_PlacingMode; }

    // The line
    const std::vector<Ref<Customer>>& Customers() const { return m_Customers; }
    bool Full() const;
    void Subscribe(Ref<Customer> customer);
    void Unsubscribe(Ref<Customer> customer);
    void UpdateQueue();
    void AskForCustomer();

    // The sale
    float TotalPrice() const { return m_TotalPrice; }
    void SetTotalPrice(float total) { m_TotalPrice = total; }
    float CorrectChange() const { return m_CorrectChange; }
    float CollectedChange() const { return m_CollectedChange; }
    bool CollectingChange() const { return m_CollectingChange; }
    bool m_CanApproveChange() const;
    bool m_ReachedMinChange() const;
    void StartCheckout(ItemQuantity shoppingCart);
    void ProductScanned(Ref<Product> product, bool cashier);
    void FinishedScanning();
    void TookCustomersCash(float payment);
    void TookCustomersCard();
    void AddOrRemoveChange(Ref<MoneyPack> money, bool add);
    bool TryFinishingCashPayment();
    bool TryFinishingCardPayment(float posTotal);
    void CashierTookPayment(bool paymentViaCreditCard);
    void CashierCompletedCheckout();
    void ResetCashRegister();
    /// Starts a sale that is under way again from its beginning, for whoever serves now.
    void RefreshCurrentCheckout();

    // Staff
    bool HasCashier() const { return m_HasCashier; }
    /// -1 without one.
    int CashierID() const;
    void AddCashier(Ref<Cashier> cashier);
    void RemoveCashier();
    void RequestCashier();

    // Moving
    void StartPlacingMode();
    void PlaceCheckout();
    void BoxUp();
    void Despawn();

private:
    void Start() override { ResetCashRegister(); }
    void OnDisable() override;

    void Close();
    void Open();
    void SendLineAway();
    void SendToPlace(std::size_t index);
    void AbandonSale();
    void OpenDrawer(bool open);
    void ShowChange();
    bool CanAffordChange(float piece) const;
    void ShowNoEnoughMoney();
    /// Answers whether the customer noticed that the change is short.
    bool JudgeChange();
    void BookSale(float income, bool shortchange);
    void CountPlayerSale();

    std::vector<Ref<Customer>> m_Customers;
    ItemQuantity m_CurrentShoppingCart;
    bool m_InInteraction = false;
    State m_State = State::IDLE;
    float m_TotalPrice = 0;
    float m_ReceivedPayment = 0;
    float m_CorrectChange = 0;
    float m_CollectedChange = 0;
    bool m_CollectingChange = false;
    std::shared_ptr<CheckoutData> m_CheckoutData;
    State m_StateBeforeMoving = State::IDLE;
    bool m_PosInteraction = false;
    bool m_HasCashier = false;
};

} // namespace tb
