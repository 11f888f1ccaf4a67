/*
 * Carries the player's input to the counter they are serving at or moving. m_Checkout is that
 * counter and m_State is this class's copy of its state: CheckoutStateChanged compares the two,
 * and FollowState then switches the panels, the buttons and what the pointer ray looks for. The
 * ray's latest result is kept in the m_Current members, and a press acts on it according to
 * m_State. Leave undoes the serving view, while placing mode ends through PutDown or OnClose.
 */
#include "customers/checkout/CheckoutInteraction.h"

#include "customers/checkout/CheckoutManager.h"
#include "customers/payment/CheckoutDrawer.h"
#include "customers/payment/MoneyCheckOutPanel.h"
#include "customers/payment/MoneyPack.h"
#include "customers/payment/PosTerminal.h"
#include "customers/payment/VisaPanel.h"
#include "customers/shopping/Customer.h"
#include "management/day/DayCycleManager.h"
#include "platform/core/Log.h"
#include "platform/drawing/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "presentation/audio/SFXManager.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "services/ads/Interstitials.h"
#include "world/furniture/FurniturePlacer.h"
#include "world/hints/InteractionHintsManager.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"
#include "world/player/PlayerController.h"
#include "world/products/Product.h"
#include "world/screen/GameScene.h"
#include "world/screen/PlayerAimCanvas.h"

namespace tb {

using State = Checkout::State;
using Veltro::GameScene;
using Veltro::InteractButtonType;

void CheckoutInteraction::SetInteractable(Ref<IInteractable> interactable) {
    m_Checkout = interactable.As<Checkout>();
    // Takes up the counter's present state at once, so one that is already PLACING starts placing
    // mode without waiting for another change.
    CheckoutStateChanged();
}

void CheckoutInteraction::OnEnable() {
    PlayerInteraction& player = *PlayerInteraction::Instance();
    player.onUse.Connect(this, &CheckoutInteraction::OnUse);
    player.onTake.Connect(this, &CheckoutInteraction::OnTake);
    player.onCancel.Connect(this, &CheckoutInteraction::OnCancel);
    player.onApproveCheckout.Connect(this, &CheckoutInteraction::OnApproveCheckout);
    player.onRotate.Connect(this, &CheckoutInteraction::OnRotate);
    player.onClose.Connect(this, &CheckoutInteraction::OnClose);
    player.onOpenClose.Connect(this, &CheckoutInteraction::OnOpenClose);
    DayCycleManager::Instance()->OnDayFinished.Connect(this, &CheckoutInteraction::Leave);
    ShowButtons();
}

void CheckoutInteraction::OnDisable() {
    if (const Ref<PlayerInteraction> player = PlayerInteraction::Instance())
        player->StopListening(this);
}

void CheckoutInteraction::Update() {
    // A finger has no use button at the counter: a tap on the thing itself is the press.
    if (IsServing() && Input::WasWorldPressed() && Input::LastDevice() == InputDevice::Touch &&
        !PlayerInteraction::Instance()->Pause())
        OnUse(true);
}

// Runs on stepping up, after each followed state change and on approval, so it must stand being
// repeated with the same camera. What it switches on here, Leave has to switch off.
void CheckoutInteraction::OnCheckoutStateIdle(Ref<Object> cam) {
    checkOutVCam = cam;
    PlayerInteraction::Instance()->canRayCast = false;
    GameScene::Current().SetActiveMovePanel(false);
    m_Pointer->SetActive(true);
    checkOutVCam->SetActive(true);
    HoldPlayerStill();
    ShowButtons();
}

void CheckoutInteraction::HoldPlayerStill() {
    FirstPersonController& body = *FirstPersonController::Instance();
    body.SetMovementInteraction(false);
    body.cameraRotation = false;
    PlayerAimCanvas::Instance()->SetEnableAimIndicator(false);
}

void CheckoutInteraction::ShowButtons() {
    GameScene& screen = GameScene::Current();
    if (m_PlacingMode) {
        screen.ShowOnly({InteractButtonType::Rotate});
        screen.ShowButton(InteractButtonType::Use, "_putDown");
        if (CanPack())
            screen.ShowButton(InteractButtonType::Pack);
        return;
    }
    // Closed before the checks, so that returning early leaves no buttons from the last state.
    screen.CloseAllBtnsInteract();
    if (!IsServing() || m_State == State::PAYMENT_CASH || m_State == State::PAYMENT_CREDIT_CARD)
        return; // a payment panel has their place
    screen.ShowButton(InteractButtonType::OpenClose, "_closeCheckout");
    screen.SetActiveBtnInteract(InteractButtonType::LeaveCheckOut, true, {}, [this] { OnLeaveReleased(); });
}

void CheckoutInteraction::OnLeaveReleased() {
    FirstPersonController::Instance()->cameraRotation = true;
    // Leave runs from the callback, not here, so the player is still serving until ShowThen calls
    // it.
    Interstitials::ShowThen(Interstitials::kCloseBox, this, [this] { Leave(); });
}

void CheckoutInteraction::Leave() {
    if (!IsServing())
        return;
    StopRaycasting();
    // Must precede ShowPanels, which reads m_State: with IDLE it closes both payment panels. The
    // counter's own state is left alone, so m_State can differ from it from here on.
    m_State = State::IDLE;
    m_Checkout->SetInInteraction(false);
    m_Checkout->SetPosInteraction(false);
    ShowPanels();
    m_Pointer->SetActive(false);
    checkOutVCam->SetActive(false);
    GameScene::Current().SetActiveMovePanel(true);
    FirstPersonController::Instance()->cameraRotation = true;
    if (!DayCycleManager::Instance()->IsDayFinished())
        PlayerController::Instance()->EnableController(true, false);
    PlayerInteraction::Instance()->InteractionEnd(this);
    PlayerInteraction::Instance()->canRayCast = true;
}

void CheckoutInteraction::CheckoutStateChanged() {
    Log::Info("CheckoutStateChanged");
    if (checkOutVCam && checkOutVCam->ActiveSelf())
        OnboardingManager::AdvanceFrom(OnboardingManager::kEnterCheckout);
    // Any counter's ChangeState ends up here, so a change at another one stops at this comparison
    // while ours is in step.
    if (!m_Checkout || m_Checkout->CurrentState() == m_State)
        return;
    if (m_Checkout->CurrentState() == State::PLACING) {
        m_State = State::PLACING;
        SetPlacingMode(true);
    } else if (IsServing()) {
        FollowState();
    }
}

void CheckoutInteraction::FollowState() {
    // Copied first, because ShowPanels and ShowButtons decide from m_State. The old ray routine
    // must stop before the switch starts one, or two would run side by side.
    m_State = m_Checkout->CurrentState();
    StopRaycasting();
    ShowPanels();
    OnCheckoutStateIdle(checkOutVCam);
    switch (m_State) {
    case State::SCANNING: StartScanning(); break;
    case State::CUSTOMER_HANDING_CASH:
    case State::CUSTOMER_HANDING_CARD:
    case State::PAYMENT_CASH: StartRaycastingMoney(); break;
    case State::PAYMENT_CREDIT_CARD: StartRaycastingPosTerminal(); break;
    default: break;
    }
}

void CheckoutInteraction::ShowPanels() {
    GameScene& screen = GameScene::Current();
    const bool cash = m_State == State::PAYMENT_CASH;
    const bool card = m_State == State::PAYMENT_CREDIT_CARD;
    // Open is called only on a panel that has to change.
    if (screen.moneyCheckOutPanel->IsOpen() != cash)
        screen.moneyCheckOutPanel->Open(cash);
    if (screen.visaPanel->IsOpen() != card)
        screen.visaPanel->Open(card);
}

void CheckoutInteraction::StartScanning() { StartRoutine(Raycasting(&CheckoutInteraction::AimAtProduct)); }

void CheckoutInteraction::StartRaycastingMoney() { StartRoutine(Raycasting(&CheckoutInteraction::AimAtMoney)); }

void CheckoutInteraction::StartRaycastingPosTerminal() {
    StartRoutine(Raycasting(&CheckoutInteraction::AimAtPosTerminal));
}

void CheckoutInteraction::StopRaycasting() {
    // StopRoutines takes no handle, so it does not single out the ray routine. Clearing m_Aim
    // keeps a later press from casting with the old aim.
    StopRoutines();
    m_Aim = nullptr;
}

Routine CheckoutInteraction::Raycasting(Aim aim) {
    m_Aim = aim;
    for (;;) {
        CastPointerRay();
        co_await NextFrame();
    }
}

void CheckoutInteraction::CastPointerRay() {
    if (m_Aim)
        (this->*m_Aim)();
}

// Overwritten by each cast, so it becomes empty as soon as the pointer leaves the product.
void CheckoutInteraction::AimAtProduct() { m_CurrentProduct = UnderPointer<Product>(m_ProductLayer); }

void CheckoutInteraction::AimAtMoney() { m_CurrentMoney = UnderPointer<MoneyPack>(m_MoneyLayer); }

// While the player types on the terminal, the pointer is theirs to press its keys with.
void CheckoutInteraction::AimAtPosTerminal() {
    if (!m_Checkout->PosInteraction())
        m_CurrentPosTerminal = UnderPointer<PosTerminal>(m_PosTerminalLayer);
}

template <class T> Ref<T> CheckoutInteraction::UnderPointer(LayerMask layers) const {
    const Ray ray = Camera::Main().ScreenToRay(Input::PointerPosition());
    const std::optional<RayHit> hit = Physics::Raycast(ray, m_MaxRaycastDistance_ForScanning, layers);
    if (!hit)
        return {};
    // The next counter's belt, drawer and customer are within reach too.
    const Object& object = hit->collider->Owner();
    const std::vector<Ref<Customer>>& line = m_Checkout->Customers();
    // Only the front customer counts, and an empty line has to be ruled out before front(). A hit
    // on anything else gives an empty Ref; nothing behind it is tried.
    const bool ours = object.IsWithin(m_Checkout->Owner()) || (!line.empty() && object.IsWithin(line.front()->Owner()));
    return ours ? object.Get<T>() : Ref<T>();
}

void CheckoutInteraction::OnUse(bool down) {
    if (!down)
        return;
    CastPointerRay(); // the pointer may have moved since the last frame's ray
    switch (m_State) {
    case State::SCANNING:
        if (m_CurrentProduct)
            m_CurrentProduct->Scan();
        break;
    case State::CUSTOMER_HANDING_CASH:
        if (m_CurrentMoney)
            m_Checkout->TookCustomersCash(m_CurrentMoney->Value());
        break;
    case State::CUSTOMER_HANDING_CARD:
        // Only whether something is aimed at matters for a card; its Value() is not read.
        if (m_CurrentMoney)
            m_Checkout->TookCustomersCard();
        break;
    case State::PAYMENT_CREDIT_CARD:
        // The first press starts the typing. After that AimAtPosTerminal stops updating, so the
        // last terminal stays remembered and PosInteraction has to be tested too.
        if (m_CurrentPosTerminal && !m_Checkout->PosInteraction())
            m_Checkout->SetPosInteraction(true);
        break;
    case State::PAYMENT_CASH:
        if (m_CurrentMoney) {
            GameScene::Current().moneyCheckOutPanel->OnAddMoney(
                m_CurrentMoney); // so that its reset takes this back too
            m_Checkout->AddOrRemoveChange(m_CurrentMoney, true);
        }
        break;
    case State::PLACING: PutDown(); break;
    default: break;
    }
}

void CheckoutInteraction::OnTake(bool down) {
    if (!down || m_State != State::PAYMENT_CASH)
        return;
    CastPointerRay();
    if (m_CurrentMoney)
        m_Checkout->AddOrRemoveChange(m_CurrentMoney, false);
}

void CheckoutInteraction::OnCancel() {
    if (PlayerInteraction::Instance()->Pause())
        return;
    // Goes back one step at a time: the first cancel ends the typing, the next one leaves the
    // counter.
    if (m_Checkout->PosInteraction())
        m_Checkout->SetPosInteraction(false);
    else
        Leave();
}

void CheckoutInteraction::OnApproveCheckout() {
    if (!IsServing())
        return;
    InteractionHintsManager::Instance()->Clear();
    OnCheckoutStateIdle(checkOutVCam);
}

void CheckoutInteraction::OnOpenClose() {
    if (!IsServing())
        return;
    // Leaving comes first. Closing changes the counter's state, and while the player still served,
    // FollowState would answer by putting the counter's view back on. m_Checkout must survive
    // Leave for the next line.
    Leave();
    m_Checkout->CustomInteract();
}

void CheckoutInteraction::SetPlacingMode(bool placing) {
    if (std::exchange(m_PlacingMode, placing) == placing)
        return;
    if (!placing)
        InteractionHintsManager::Instance()->Clear();
    PlayerInteraction::Instance()->onStartedMovingFurniture.Raise(placing);
}

void CheckoutInteraction::OnRotate(bool clockvise) {
    if (m_PlacingMode)
        FurniturePlacer::Instance()->Rotate(clockvise);
}

void CheckoutInteraction::PutDown() {
    // When PlaceFurniture answers false, nothing here changes and placing mode goes on.
    if (!FurniturePlacer::Instance()->PlaceFurniture())
        return;
    m_Checkout->PlaceCheckout();
    EndMoving();
    SFXManager::Instance()->PlayDroppingBoxSFX();
}

void CheckoutInteraction::EndMoving() {
    // Without this m_State would stay PLACING, and the next pick-up would look like no change to
    // CheckoutStateChanged.
    m_State = State::IDLE;
    SetPlacingMode(false);
    PlayerInteraction::Instance()->InteractionEnd(this);
}

// No counter can be bought, so a store that packed and sold its last one could never trade again.
bool CheckoutInteraction::CanPack() const {
    // With one counter, the one in hand, this is false; with two it is true.
    return std::ranges::any_of(CheckoutManager::Instance()->Checkouts(),
                               [this](const Ref<Checkout>& other) { return other != m_Checkout; });
}

void CheckoutInteraction::OnClose() {
    if (!m_PlacingMode || !CanPack())
        return;
    // Emptied so that the state change inside BoxUp is ignored by CheckoutStateChanged. It has to
    // come after CanPack, which compares the counters with m_Checkout.
    const Ref<Checkout> checkout = std::exchange(m_Checkout, {});
    checkout->SetIsOpen(true);
    FurniturePlacer::Instance()->BoxUp();
    checkout->BoxUp();
    checkout->Despawn();
    EndMoving();
    FurniturePlacer::PackIntoBox(checkout->ID(), checkout->Owner().Position());
    onCheckoutBoxed.Raise(checkout);
    // Asked last, when BoxUp has dismissed this counter's cashier and Despawn has taken the
    // counter off the manager.
    checkout->RequestCashier();
}

} // namespace tb
