#pragma once

#include "platform/input/InputAction.h"
#include "platform/scene/SceneSingleton.h"
#include "world/interaction/Interaction.h"

namespace tb {

class Display;
class PriceTag;

/// The hub between the things in the store and the player's modes. It keeps what is under the aim point as the target,
/// turns use presses into interactions, and passes the input on to the active mode as events.
class PlayerInteraction final : public SceneSingleton<PlayerInteraction> {
public:
    LayerMask m_InteractableLayer;
    float m_InteractionDistance = 3;                    // metres
    float m_HoldingInteractionTime = 0.8f;              // seconds
    float m_MaxHoldingTimeForInstantInteraction = 0.3f; // seconds; a shorter press is a tap
    Ref<Object> m_MainCamera;

    Ref<IInteractable> m_CurrentInteractable;
    Ref<IInteractable> m_InteractableOnUseStarted;
    std::vector<Ref<Interaction>> m_Interactions;
    /// While false the target keeps its last value.
    bool canRayCast = true;
    bool isClickRotate = false;

    Signal<bool> onUse;
    Signal<bool> onTake;
    Signal<> onApproveCheckout;
    Signal<> onFinishDay;
    Signal<> onDrop;
    Signal<> onCancel;
    Signal<> onThrow;
    Signal<> onClose;
    Signal<> onOpenClose;
    Signal<bool> onSell;
    Signal<bool> onRotate;
    Signal<bool> onHoldingStateChanged;
    Signal<float> onHolding;
    Signal<> onDisable;
    /// A display has been lifted to be moved.
    Signal<Ref<Display>> onDisplayMoved;
    Signal<bool> onStartedMovingFurniture;

    bool Use() const { return m_Use; }
    bool InInteraction() const { return m_InInteraction; }
    /// While set, every input but cancel is ignored.
    bool Pause() const { return m_Paused; }
    void SetPause(bool paused) { m_Paused = paused; }
    bool Holding() const { return m_Holding; }
    void SetHolding(bool holding);
    void SetCanRaycast(bool canRaycast) { canRayCast = canRaycast; }
    /// From the player's eye through the aim point.
    Ray AimRay() const;

    /// What aiming at a collider of this object targets.
    static Ref<IInteractable> InteractableOf(const Object& hit);

    void Raycast();
    /// Brings the highlight, hints and buttons with it. Assign `m_CurrentInteractable` to change the target alone.
    void SetCurrentInteractable(Ref<IInteractable> interactable);
    void Interact(bool holdInteraction, bool customInteraction);
    void CheckForHoldingInteraction();
    void CheckForInstantInteractionAfterHold();
    void SetCurrentInteraction(InteractactableType type);
    /// Also clears the mode's hints, buttons, outline and hold ring.
    void InteractionEnd(Ref<Interaction> interaction);
    /// Ends every connection that a mode made to the input events.
    void StopListening(const Referable* listener);

    // The bound input actions
    void OnUse(const InputContext& context);
    void OnTake(const InputContext& context);
    void OnDrop(const InputContext& context);
    void OnThrow(const InputContext& context);
    void OnClose(const InputContext& context);
    void OnSell(const InputContext& context);
    void OnApproveCheckout(const InputContext& context);
    void OnFinishDay(const InputContext& context);
    void OnOpenClose(const InputContext& context);
    void OnScroll(const InputContext& context);
    void OnCancel(const InputContext& context);

    // Their twins for the on-screen buttons
    void OnUse(bool isPointDown);
    void OnTake(bool isPointDown);
    void OnDrop();
    void OnThrow();
    void OnClose();
    void OnSell(bool isPointDown);
    void OnApproveCheckout();
    void OnFinishDay();
    void OnOpenClose();
    void OnScroll2(bool isTrue);
    void OnCancel();
    /// Opens the price menu when a price tag is the target.
    void OnSetPrice();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { onDisable.Raise(); }

    void PressUse();
    void ReleaseUse();
    void AdvanceTutorial(const Ref<IInteractable>& interactable) const;
    void OpenPriceMenu(Ref<PriceTag> tag);
    void ShowTargetButtons();

    Ref<Object> m_LastHit; // with what it resolved to, so that a steady aim costs no look-ups
    Ref<Object> m_LastHitParent;
    Ref<IInteractable> m_LastResolved;
    bool m_Use = false;
    bool m_Holding = false;
    float m_HoldingPercentage = 0;
    float m_HoldingTime = 0;
    bool m_InInteraction = false;
    bool m_Paused = false;
};

} // namespace tb
