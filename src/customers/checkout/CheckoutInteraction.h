#pragma once

#include "customers/checkout/Checkout.h"
#include "platform/scene/SceneSingleton.h"
#include "world/interaction/Interaction.h"

namespace tb {

/// The player's mode at a counter: serving from its view, or moving it.
class CheckoutInteraction final : public SceneSingleton<CheckoutInteraction, Interaction> {
public:
    float m_MaxRaycastDistance_ForScanning = 4; // metres
    LayerMask m_ProductLayer;
    LayerMask m_MoneyLayer;
    LayerMask m_PosTerminalLayer;
    /// Active while the player serves, to free the mouse for pointing.
    Ref<Object> m_Pointer;
    Ref<Object> checkOutVCam;

    Signal<Ref<Checkout>> onCheckoutBoxed;
    /// The counter was closed or picked up; it has already emptied its line.
    Signal<Ref<Checkout>> onCheckoutClosed;

    CheckoutInteraction() { SetType(InteractactableType::CHECKOUT); }

    Ref<IInteractable> Interactable() const override { return m_Checkout; }
    void SetInteractable(Ref<IInteractable> interactable) override;
    /// The counter that the player serves, or served last.
    Ref<Checkout> Counter() const { return m_Checkout; }
    bool IsServing() const { return m_Checkout && m_Checkout->InInteraction(); }
    bool CollectingChange() const { return m_Checkout && m_Checkout->CollectingChange(); }
    bool PlacingMode() const { return m_PlacingMode; }
    void SetPlacingMode(bool placing);

    /// Shows the counter's view through this camera.
    void OnCheckoutStateIdle(Ref<Object> cam);
    void CheckoutStateChanged();
    /// Gives the player their own view and controls back, whatever the sale has come to.
    void Leave();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnUse(bool down);
    void OnTake(bool down);
    void OnCancel();
    void OnApproveCheckout();
    void OnRotate(bool clockvise);
    void OnClose();
    void OnOpenClose();
    void OnLeaveReleased();

    void HoldPlayerStill();
    void FollowState();
    void ShowPanels();
    void ShowButtons();
    using Aim = void (CheckoutInteraction::*)();

    // Each ray routine is stopped by the next change of state.
    void StartScanning();
    void StartRaycastingMoney();
    void StartRaycastingPosTerminal();
    void StopRaycasting();
    Routine Raycasting(Aim aim);
    /// Casts the running routine's ray now.
    void CastPointerRay();
    void AimAtProduct();
    void AimAtMoney();
    void AimAtPosTerminal();
    template <class T> Ref<T> UnderPointer(LayerMask layers) const;
    void PutDown();
    void EndMoving();
    bool CanPack() const;

    Ref<Checkout> m_Checkout;
    Checkout::State m_State = Checkout::State::IDLE;
    Ref<Product> m_CurrentProduct;
    Ref<MoneyPack> m_CurrentMoney;
    Ref<PosTerminal> m_CurrentPosTerminal;
    bool m_PlacingMode = false;
    Aim m_Aim = nullptr; // the running ray routine's
};

} // namespace tb
