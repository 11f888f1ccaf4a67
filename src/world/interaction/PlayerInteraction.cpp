/*
 * Casts a ray from the camera, keeps what it hits as the target, and turns presses on that target
 * into interactions. Update runs the ray and the hold timer only while no mode is active, and a
 * changed target goes through SetCurrentInteractable, which redraws hints, buttons and highlight.
 * A press leads to the price menu or to Interact; when the object accepts, SetCurrentInteraction
 * switches on the mode of the same type. From then on m_InInteraction holds back Update and new
 * interactions until InteractionEnd clears it together with the target.
 */
#include "world/interaction/PlayerInteraction.h"

#include "foundation/helpers/Extensions.h"
#include "management/day/DayCycleManager.h"
#include "management/store/StoreStatusSign.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/boxes/Box.h"
#include "world/displays/DisplaySlot.h"
#include "world/hints/HighlightManager.h"
#include "world/hints/InteractionHintsManager.h"
#include "world/player/FirstPersonController.h"
#include "world/pricing/PriceTag.h"
#include "world/screen/GameScene.h"
#include "world/screen/LeftTouchCanvas.h"

#include <array>

namespace tb {
namespace {

using Button = Veltro::InteractButtonType;
using Veltro::GameScene;

// Indexed by the numeric value of InteractionType, so the order must follow the enum: BOTH is 2
// and picks the third name.
constexpr std::array kInteractionTypeNames{"INSTANT", "HOLD", "BOTH", "SECONDARY", "ALL"};

// IInteractable is not a component itself, so the search on its object goes through a cast, and a
// failed cast gives null.
template <class T> Ref<T> CarriedBy(const Ref<IInteractable>& interactable) {
    const Ref<Component> component = interactable.As<Component>();
    return component ? component->Get<T>() : nullptr;
}

// Gives null unless the target is of type PRICING and also offers an instant interaction, so
// callers can use the result as the test for a price tag.
Ref<PriceTag> PriceTagOf(const Ref<IInteractable>& interactable) {
    if (!interactable || !Extensions::HasInstantInteraction(interactable->InteractionType()))
        return nullptr;
    return interactable->Type() == InteractactableType::PRICING ? CarriedBy<PriceTag>(interactable) : nullptr;
}

// Types that reach the default case get no hint line here, whatever hints they return; their
// buttons come from ShowTargetButtons all the same.
void ShowHints(const IInteractable& target) {
    InteractionHintsManager& hints = *InteractionHintsManager::Instance();
    switch (target.Type()) {
    case InteractactableType::CHECKOUT:
    case InteractactableType::COMPUTER:
    case InteractactableType::BOX:
        hints.AddHint(InputActionID::USE, "Use", target.InstantInteractionHint());
        hints.ShowHand(true);
        break;
    case InteractactableType::DISPLAY:
        if (!Extensions::HasHoldingInteraction(target.InteractionType()))
            break;
        hints.AddHint(InputActionID::USE_HOLD, "Use", target.HoldingInteractionHint());
        hints.ShowHand(true);
        break;
    case InteractactableType::STORE_STATUS:
        hints.AddHint(InputActionID::USE, "Use", target.InstantInteractionHint());
        hints.ShowHandStatusSign(true);
        break;
    default: break;
    }
}

void HideHands() {
    InteractionHintsManager::Instance()->ShowHand(false);
    InteractionHintsManager::Instance()->ShowHandStatusSign(false);
}

void HideTargetButtons() {
    for (Button button : {Button::Use, Button::Hold, Button::OpenClose, Button::SetPrice})
        GameScene::Current().HideButton(button);
}

// The button is hidden when there is nothing to offer, because it may still carry the label of the
// previous target.
void ShowIfOffered(Button button, bool offered, const std::string& label) {
    if (offered && !label.empty())
        GameScene::Current().ShowButton(button, label);
    else
        GameScene::Current().HideButton(button);
}

} // namespace

void PlayerInteraction::OnCreate() {
    m_Interactions = Owner().GetAll<Interaction>();
    // The plain SetEnabled is used here, so nothing that a mode overrides in SetEnable runs during
    // creation.
    for (const Ref<Interaction>& mode : m_Interactions)
        mode->SetEnabled(false);
}

void PlayerInteraction::Update() {
    if (m_InInteraction)
        return;
    // The ray comes first, so that a lost target ends the hold before this frame's time is added
    // to it.
    Raycast();
    if (m_Holding)
        CheckForHoldingInteraction();
}

Ray PlayerInteraction::AimRay() const { return {m_MainCamera->Position(), m_MainCamera->Forward()}; }

void PlayerInteraction::Raycast() {
    if (!canRayCast)
        return;
    const std::optional<RayHit> hit = Physics::Raycast(AimRay(), m_InteractionDistance, m_InteractableLayer);
    const Ref<Object> object = hit ? &hit->collider->Owner() : nullptr;
    const Ref<Object> parent = object ? object->Parent() : nullptr;
    // The parent is compared too, because a racked box resolves through its parent: the same box
    // under another slot is another target.
    if (object != m_LastHit || parent != m_LastHitParent) {
        m_LastHit = object;
        m_LastHitParent = parent;
        m_LastResolved = object ? InteractableOf(*object) : nullptr;
    }
    SetCurrentInteractable(object ? m_LastResolved : nullptr);
}

Ref<IInteractable> PlayerInteraction::InteractableOf(const Object& hit) {
    const Ref<Box> box = hit.Get<Box>();
    if (!box || !box->Racked())
        return hit.GetInParents<IInteractable>();

    // The player acts on the slot and not on the box in it, so only the direct parent is asked.
    const Ref<IInteractable> slot = hit.Parent() ? hit.Parent()->Get<IInteractable>() : nullptr;
    if (!slot)
        Log::Error("Racked box doesn't have an interactable rack slot as parent");
    return slot;
}

void PlayerInteraction::AdvanceTutorial(const Ref<IInteractable>& interactable) const {
    if (OnboardingManager::IsAt(OnboardingManager::kAimAtPriceTag) && PriceTagOf(interactable) &&
        !FirstPersonController::Instance()->IsTouchSteering())
        OnboardingManager::Instance()->NextStep(0.5f, false);

    // Aiming at nothing while a price is due takes the tutorial back to the aiming step and turns
    // touch on again.
    if (!interactable && OnboardingManager::IsAt(OnboardingManager::kSetPrice)) {
        OnboardingManager::Instance()->FinishStep(OnboardingManager::kSetPrice);
        OnboardingManager::Instance()->SetStep(OnboardingManager::kAimAtPriceTag);
        LeftTouchCanvas::Instance()->EnableTouch(true);
    }
}

void PlayerInteraction::SetCurrentInteractable(Ref<IInteractable> interactable) {
    // This runs before the test for an unchanged target, so a tutorial step can still pass while
    // the aim rests on the same object.
    AdvanceTutorial(interactable);
    if (interactable == m_CurrentInteractable)
        return;
    // The member is set before ShowTargetButtons runs, since that reads the member and not the
    // parameter.
    m_CurrentInteractable = interactable;

    // Whatever is on screen belongs to the old target, unless a mode has just put it there.
    HideHands();
    if (!m_InInteraction) {
        InteractionHintsManager::Instance()->Clear();
        ShowTargetButtons();
    }
    if (!interactable) {
        HighlightManager::Instance()->SetHighlight(nullptr);
        SetHolding(false);
        return;
    }

    Log::Info("m_CurrentInteractable.InteractionType{}", kInteractionTypeNames[int(interactable->InteractionType())]);
    if (const Ref<Highlightable> highlightable = CarriedBy<Highlightable>(interactable))
        HighlightManager::Instance()->SetHighlight(highlightable);
    ShowHints(*interactable);
}

void PlayerInteraction::ShowTargetButtons() {
    GameScene& screen = GameScene::Current();
    const Ref<IInteractable> target = m_CurrentInteractable;
    if (!target)
        return HideTargetButtons();
    // A price tag takes the screen for itself: the other buttons are closed and only SetPrice is
    // offered, with the tag captured for the press.
    if (const Ref<PriceTag> tag = PriceTagOf(target)) {
        screen.CloseAllBtnsInteract();
        screen.SetActiveBtnInteract(Button::SetPrice, true, [this, tag] { OpenPriceMenu(tag); }, {});
        return;
    }

    const tb::InteractionType offers = target->InteractionType();
    screen.HideButton(Button::SetPrice);
    ShowIfOffered(Button::Use, Extensions::HasInstantInteraction(offers), target->InstantInteractionHint());
    ShowIfOffered(Button::Hold, Extensions::HasHoldingInteraction(offers), target->HoldingInteractionHint());
    ShowIfOffered(Button::OpenClose, Extensions::HasCustomInteraction(offers), target->SecondInteractionHint());

    // The sign answers to a press on itself, not to the use action.
    if (const Ref<StoreStatusSign> sign = target.As<StoreStatusSign>()) {
        // This press does not pass through OnUse, so it has to test the pause itself. Afterwards
        // the buttons are built again from what the sign then offers.
        screen.UseBtn->AddListener({}, [this, sign] {
            if (m_Paused)
                return;
            sign->OnclickOpenCloseStore();
            InteractionHintsManager::Instance()->Clear();
            ShowTargetButtons();
        });
    }
}

void PlayerInteraction::OnSetPrice() { OpenPriceMenu(PriceTagOf(m_CurrentInteractable)); }

void PlayerInteraction::OpenPriceMenu(Ref<PriceTag> tag) {
    // Null is accepted, so callers can pass the result of PriceTagOf unchecked. The test of
    // canRayCast turns away a second press, since this method switches it off when it opens a
    // menu.
    if (m_Paused || m_InInteraction || !canRayCast || !tag || !tag->DisplaySlot() || !tag->DisplaySlot()->HasProduct())
        return;
    FirstPersonController& walker = *FirstPersonController::Instance();
    walker.SetMovementInteraction(false);
    walker.cameraRotation = false;
    canRayCast = false;
    if (OnboardingManager::IsAt(OnboardingManager::kSetPrice))
        OnboardingManager::Instance()->FinishStep(OnboardingManager::kSetPrice);

    // The ray finds the tag afresh, and brings its button back, when the menu has closed.
    m_CurrentInteractable = nullptr;
    // The target was cleared by plain assignment, which skips SetCurrentInteractable, so the
    // buttons and the highlight have to be cleared by hand.
    HideTargetButtons();
    HighlightManager::Instance()->SetHighlight(nullptr);
    tag->OpenMenu();
}

void PlayerInteraction::PressUse() {
    // The active mode hears the press first. If it ends itself in response, InteractionEnd leaves
    // no target, and the same press starts nothing new.
    onUse.Raise(true);
    m_Use = true;
    if (!m_CurrentInteractable || m_InInteraction)
        return;
    // A price tag opens its menu at once. Where a hold is on offer the press only starts the
    // timer, and the release decides whether it was a tap; otherwise the instant interaction runs
    // right away.
    if (const Ref<PriceTag> tag = PriceTagOf(m_CurrentInteractable))
        OpenPriceMenu(tag);
    else if (Extensions::HasHoldingInteraction(m_CurrentInteractable->InteractionType()))
        SetHolding(true);
    else
        Interact(false, false);
}

void PlayerInteraction::ReleaseUse() {
    Log::Info("=================  canceled ============= True");
    // The tap test compares the target with m_InteractableOnUseStarted, so it must run before that
    // is cleared.
    CheckForInstantInteractionAfterHold();
    m_InteractableOnUseStarted = nullptr;
    onUse.Raise(false);
    m_Use = false;
    SetHolding(false);
}

// Ending a hold leaves m_HoldingTime as it was, and ReleaseUse relies on that: after a full hold
// of 0.8 s that the object did not take up, the release still sees 0.8, which is over the limit of
// 0.3, and does not count as a tap.
void PlayerInteraction::SetHolding(bool holding) {
    m_Holding = holding;
    if (holding) {
        m_InteractableOnUseStarted = m_CurrentInteractable;
        m_HoldingTime = 0;
        m_HoldingPercentage = 0;
    }
    onHoldingStateChanged.Raise(holding);
    onHolding.Raise(0);
}

void PlayerInteraction::CheckForHoldingInteraction() {
    m_HoldingTime += Time::Delta();
    // With the default of 0.8 s, 0.2 s of holding gives 0.25, and the hold is complete at 1.
    m_HoldingPercentage = m_HoldingTime / m_HoldingInteractionTime;
    onHolding.Raise(m_HoldingPercentage);
    if (m_HoldingPercentage < 1)
        return;
    // The hold is ended before the interaction, or an object that enters no mode would be
    // interacted with again on the next frame.
    SetHolding(false);
    Interact(true, false);
}

void PlayerInteraction::CheckForInstantInteractionAfterHold() {
    // With the default times, a release after 0.2 s is a tap, while one after 0.5 s is neither a
    // tap nor a full hold and does nothing. A press that interacted at once does not set
    // m_InteractableOnUseStarted, which keeps its release from interacting a second time.
    if (!m_CurrentInteractable || m_InInteraction || m_CurrentInteractable != m_InteractableOnUseStarted ||
        m_HoldingTime >= m_MaxHoldingTimeForInstantInteraction)
        return;
    Interact(false, false);
    Log::Info("===================== CheckFor ==================");
}

void PlayerInteraction::Interact(bool holdInteraction, bool customInteraction) {
    Log::Info("Interact check {} {}", ToText(holdInteraction), ToText(customInteraction));
    if (!m_CurrentInteractable)
        return;
    IInteractable& target = *m_CurrentInteractable;
    if (target.ContinousInteraction())
        InteractionHintsManager::Instance()->Clear();
    HideTargetButtons(); // first, since the object may show its mode's buttons as it accepts

    // The custom interaction wins over the hold when both flags are set, and with neither set the
    // instant one runs.
    const bool accepted = customInteraction ? target.CustomInteract()
                          : holdInteraction ? target.HoldingInteract()
                                            : target.InstantInteract();
    if (!m_CurrentInteractable)
        return; // it handed the player over to another object, whose mode is running

    // The flag must be up before the target is cleared below, because SetCurrentInteractable then
    // leaves the hints and buttons of the new mode alone.
    m_InInteraction = accepted;
    if (accepted) {
        // This comes before the target is cleared, since the mode is handed m_CurrentInteractable.
        SetCurrentInteraction(m_CurrentInteractable->Type());
        SetCurrentInteractable(nullptr);
        return;
    }
    // The object may have done its work without entering a mode, so its offers are read and shown
    // again.
    InteractionHintsManager::Instance()->Clear();
    ShowTargetButtons();
}

void PlayerInteraction::SetCurrentInteraction(InteractactableType type) {
    GameScene::Current().HideButton(Button::SetPrice);
    Ref<Interaction> entered;
    // The loop also switches off other modes that are still on, so that two of them do not handle
    // the input together.
    for (const Ref<Interaction>& mode : m_Interactions) {
        if (mode->Type() == type)
            entered = mode;
        else if (mode->Enable())
            mode->SetEnable(false);
    }
    // With no mode to end it, the interaction would hold the player for good.
    m_InInteraction = bool(entered);
    if (!entered)
        return Log::Error("The player has no interaction of type {}", int(type));

    // Finishing the day stays barred until InteractionEnd allows it again.
    DayCycleManager::Instance()->SetEnableFinishingDay(false);
    entered->SetInteractable(m_CurrentInteractable);
    entered->SetEnable(true);
}

void PlayerInteraction::InteractionEnd(Ref<Interaction> interaction) {
    interaction->SetEnable(false);
    m_InInteraction = false;
    // With no target and no last hit, the next ray resolves its object again and treats it as new.
    // Without this, an object that changed during the mode could keep its old resolution, as a box
    // does when only its racked state differs.
    m_CurrentInteractable = nullptr;
    m_LastHit = nullptr;
    InteractionHintsManager::Instance()->Clear();
    GameScene::Current().CloseAllBtnsInteract();
    HighlightManager::Instance()->SetHighlight(nullptr);
    SetHolding(false);
    DayCycleManager::Instance()->SetEnableFinishingDay(true);
}

} // namespace tb
