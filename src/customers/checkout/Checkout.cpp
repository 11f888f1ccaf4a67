/*
 * Runs a counter's line of customers, its staffing, its opening and closing, and its moves.
 * Changes of state go through ChangeState, which updates the sign and the bag and then tells
 * CheckoutInteraction, so that the player's view can follow. The open flag lives in the
 * CheckoutData record and is separate from m_State: SetIsOpen writes the flag alone, and the
 * caller must change the state to match. Closing and picking up both set the new state before the
 * line is sent away.
 */
#include "customers/checkout/Checkout.h"

#include "customers/checkout/CheckoutInteraction.h"
#include "customers/checkout/CheckoutManager.h"
#include "customers/checkout/Queue.h"
#include "customers/payment/PosTerminal.h"
#include "customers/shopping/Customer.h"
#include "customers/staff/AutomatedCheckout.h"
#include "customers/staff/Cashier.h"
#include "customers/staff/EmployeeManager.h"
#include "foundation/records/StoreRecords.h"
#include "platform/core/Log.h"
#include "platform/scene/Pool.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "presentation/warnings/WarningSystem.h"
#include "world/furniture/FurniturePlacer.h"
#include "world/furniture/FurniturePlacingMode.h"

namespace tb {

// Without its record the counter counts as open, and the next Data() call makes a new record from
// the pose at that time.
void Checkout::OnDisable() { m_CheckoutData = nullptr; }

bool Checkout::InstantInteract() {
    if (!IsOpen()) {
        WarningSystem::Instance()->RaiseInteractionWarning(InteractionWarningType::CHECKOUT_IS_CLOSED);
        return false;
    }
    if (m_HasCashier)
        return false;
    m_InInteraction = true;
    CheckoutInteraction::Instance()->OnCheckoutStateIdle(m_CheckoutCamera);
    OnboardingManager::AdvanceFrom(OnboardingManager::kEnterCheckout);
    return true;
}

bool Checkout::HoldingInteract() {
    StartPlacingMode();
    return true;
}

bool Checkout::CustomInteract() {
    SetIsOpen(!IsOpen());
    // The flag is already flipped here, so this reads the new value: true means that the counter
    // was closed until now.
    if (IsOpen())
        Open();
    else
        Close();
    return false;
}

void Checkout::Close() {
    m_StateBeforeMoving = m_State;
    ChangeState(State::CLOSED);
    SendLineAway();
}

void Checkout::Open() {
    // IDLE comes first even with a cashier, since CASHIER does not touch the sign: going there
    // straight from CLOSED would leave it up.
    ChangeState(State::IDLE);
    UpdateQueue();
    AskForCustomer();
    if (m_HasCashier)
        ChangeState(State::CASHIER);
    else
        RequestCashier();
}

void Checkout::SendLineAway() {
    // The list is emptied before the event, so listeners already find no line here.
    m_Customers.clear();
    m_ShoppingBag->SetActive(false);
    CheckoutInteraction::Instance()->onCheckoutClosed.Raise(this);
    AbandonSale();
}

const std::shared_ptr<CheckoutData>& Checkout::Data() {
    if (!m_CheckoutData || m_CheckoutData->FurnitureID == -1)
        m_CheckoutData = std::make_shared<CheckoutData>(TransformData{Owner().Position(), Owner().Rotation()}, m_ID);
    return m_CheckoutData;
}

void Checkout::SetData(std::shared_ptr<CheckoutData> data) {
    m_CheckoutData = std::move(data);
    Owner().SetPose(m_CheckoutData->Transform.Position, m_CheckoutData->Transform.Rotation);
    ChangeState(IsOpen() ? State::IDLE : State::CLOSED);
}

bool Checkout::IsOpen() const { return !m_CheckoutData || m_CheckoutData->IsOpen; }

void Checkout::SetIsOpen(bool open) { Data()->IsOpen = open; }

void Checkout::ChangeState(State newState) {
    // m_State is set before anyone is told, because CheckoutInteraction reads it back through
    // CurrentState(). Setting the same state again does nothing and tells nobody.
    if (std::exchange(m_State, newState) == newState)
        return;
    if (newState == State::CLOSED || newState == State::IDLE) {
        m_ClosedSign->SetActive(newState == State::CLOSED);
        m_ShoppingBag->SetActive(false);
    } else if (newState == State::SCANNING) {
        m_ShoppingBag->SetActive(true);
    }
    CheckoutInteraction::Instance()->CheckoutStateChanged();
}

void Checkout::SetPosInteraction(bool typing) {
    m_PosInteraction = typing;
    m_PosTerminal->SetEnablePosInteraction(typing);
}

bool Checkout::Full() const { return int(m_Customers.size()) >= m_Queue->Length(); }

void Checkout::Subscribe(Ref<Customer> customer) {
    m_Customers.push_back(customer);
    SendToPlace(m_Customers.size() - 1);
}

void Checkout::Unsubscribe(Ref<Customer> customer) {
    if (std::erase(m_Customers, customer) == 0)
        Log::Warning("Tried to remove the customer from a list that doesn't contain it");
    else
        UpdateQueue();
}

void Checkout::UpdateQueue() {
    for (std::size_t index = 0; index < m_Customers.size(); ++index)
        SendToPlace(index);
}

void Checkout::SendToPlace(std::size_t index) {
    // An index for which the queue has no place leaves that customer in the list but unmoved. The
    // last argument marks the front of the line.
    if (const std::optional<TransformData> place = m_Queue->GetQueuePosition(int(index)))
        m_Customers[index]->MoveCheckoutPosition(this, *place, index == 0);
}

void Checkout::AskForCustomer() {
    // With 5 places and 2 customers this asks for 3.
    const int freePlaces = m_Queue->Length() - int(m_Customers.size());
    if (const auto waiting = CheckoutManager::Instance()->GetAwaitingCustomer(freePlaces)) {
        for (const Ref<Customer>& customer : *waiting)
            Subscribe(customer);
    }
}

int Checkout::CashierID() const { return m_AutomatedCheckout->CurrentCashierID(); }

void Checkout::AddCashier(Ref<Cashier> cashier) {
    // The player is sent off before the state changes, or their view would follow it into CASHIER.
    if (m_InInteraction)
        CheckoutInteraction::Instance()->Leave();
    // A closed counter stays closed; Open() picks CASHIER later from m_HasCashier.
    if (m_State != State::CLOSED)
        ChangeState(State::CASHIER);
    m_AutomatedCheckout->SetEnabled(true);
    m_AutomatedCheckout->Setup(cashier);
    m_HasCashier = true;
    RefreshCurrentCheckout();
}

void Checkout::RemoveCashier() {
    if (!m_HasCashier)
        return;
    m_AutomatedCheckout->RemoveCashier();
    m_AutomatedCheckout->SetEnabled(false);
    m_HasCashier = false;
    RefreshCurrentCheckout();
}

void Checkout::RequestCashier() { CheckoutManager::Instance()->AddOrMoveCashier({}); }

void Checkout::StartPlacingMode() {
    FurniturePlacer::Instance()->StartMoving(m_PlacingMode);
    if (m_HasCashier)
        m_AutomatedCheckout->Cashier()->Owner().SetActive(false);
    // Saved before PLACING overwrites it.
    m_StateBeforeMoving = m_State;
    ChangeState(State::PLACING);
    SendLineAway();
}

void Checkout::PlaceCheckout() {
    Data()->Transform = {Owner().Position(), Owner().Rotation()};
    // The sale that it may have been in went away with the line.
    m_StateBeforeMoving = !IsOpen() ? State::CLOSED : m_HasCashier ? State::CASHIER : State::IDLE;
    ChangeState(m_StateBeforeMoving);
    if (m_HasCashier) {
        m_AutomatedCheckout->UpdateCashiersPosition();
        m_AutomatedCheckout->Cashier()->Owner().SetActive(true);
    } else {
        RequestCashier();
    }
    if (m_State != State::CLOSED)
        AskForCustomer();
}

void Checkout::BoxUp() {
    if (m_HasCashier)
        EmployeeManager::Instance()->DespawnCashier(CashierID());
    ChangeState(State::IDLE);
    // Unlike SendLineAway, this raises no onCheckoutClosed; StartPlacingMode did that when the
    // counter was picked up.
    m_Customers.clear();
    AbandonSale();
}

void Checkout::Despawn() {
    // The manager drops the counter at once, but the object goes back to the pool only when the
    // shrinking has completed.
    CheckoutManager::Instance()->RemoveCheckout(this);
    Owner().KillTweens();
    Owner().TweenScale(0, FurniturePlacer::Instance()->ScalingDownAnimationTime()).OnComplete([this] {
        Pool::Despawn(Owner());
    });
}

} // namespace tb
