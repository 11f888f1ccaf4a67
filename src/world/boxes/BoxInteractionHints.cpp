// What `BoxInteraction` shows for the thing that the box is aimed at: hint lines, buttons and tutorial steps.
#include "foundation/records/StoreRecords.h"
#include "platform/core/Log.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxInteraction.h"
#include "world/displays/DisplaySlot.h"
#include "world/hints/InteractionHintsManager.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"
#include "world/screen/GameScene.h"

namespace tb {
namespace {

using Button = Veltro::InteractButtonType;
using Veltro::GameScene;

// A press of 0.2 s counts as a tap and moves one unit on release; one of 0.5 s starts the repeat
// after 0.35 s.
constexpr float kLongPress = 0.35f; // seconds

void FinishPlacingStep() {
    if (OnboardingManager::IsAt(OnboardingManager::kPlaceProducts))
        OnboardingManager::Instance()->FinishStep(OnboardingManager::kPlaceProducts);
}

} // namespace

void BoxInteraction::SetCurrentDisplaySlot(Ref<DisplaySlot> slot) {
    if (slot != m_CurrentDisplaySlot) {
        m_CurrentDisplaySlot = slot;
        UpdateOpeningBoxHint();
    }
    // Stands outside the change test, so that a player who was already aiming at the slot while
    // steering still advances once the steering stops.
    if (slot && !FirstPersonController::Instance()->IsTouchSteering())
        OnboardingManager::AdvanceFrom(OnboardingManager::kAimAtDisplay, 0.5f);
}

void BoxInteraction::SetCurrentTrashBin(Ref<TrashBin> bin) {
    if (bin == m_CurrentTrashBin)
        return;
    // Stored before the hints are refreshed, since `ShowCarryButtons` reads it to decide whether
    // the bin's button comes back.
    m_CurrentTrashBin = bin;
    TrashBinHint(bool(bin));
}

void BoxInteraction::SetCurrentRackSlot(Ref<RackSlot> slot) {
    if (slot == m_CurrentRackSlot)
        return;
    m_CurrentRackSlot = slot;
    RackHints(bool(slot));
}

void BoxInteraction::DefaultHints(bool show) {
    InteractionHintsManager& hints = *InteractionHintsManager::Instance();
    if (!show)
        return hints.Clear();
    hints.AddHinBoxCount(InputActionID::USE, "Use", "_CountBox", m_Box->Data()->ProductCount);
    UpdateOpeningBoxHint();
}

void BoxInteraction::UpdateOpeningBoxHint() {
    if (m_Box->IsOpen())
        PlaceProductHints(bool(m_CurrentDisplaySlot));
}

void BoxInteraction::PlaceProductHints(bool show) {
    Log::Info("PlaceProductHints {}", show);
    if (!show) {
        // Looking away from the display during the placing step sends the tutorial back to picking
        // up the box, and on from there.
        if (OnboardingManager::IsAt(OnboardingManager::kPlaceProducts)) {
            FinishPlacingStep();
            OnboardingManager::Instance()->SetStep(OnboardingManager::kPickUpBox);
            OnboardingManager::Instance()->NextStep(0, false);
        }
        return ShowCarryButtons();
    }

    // Showing needs a current display slot; `UpdateOpeningBoxHint` passes true only when there is
    // one.
    Log::Info("Distance to the slot: {}", glm::distance(Owner().Position(), m_CurrentDisplaySlot->Owner().Position()));
    m_CurrentDisplaySlot->SetHighlighSlot();
    GameScene::Current().ShowOnly({Button::Place, Button::Take});
    ShowUnitButton(Button::Place, placeCroutine, &PlayerInteraction::OnUse);
    ShowUnitButton(Button::Take, takeCroutine, &PlayerInteraction::OnTake);
}

void BoxInteraction::ShowCarryButtons() {
    GameScene::Current().ShowOnly({Button::Throw, Button::Drop});
    // `ShowOnly` has just replaced the set of buttons, so those for a bin or rack still aimed at
    // are added again.
    if (m_CurrentTrashBin)
        TrashBinHint(true);
    if (m_CurrentRackSlot)
        RackHints(true);
}

void BoxInteraction::TrashBinHint(bool show) {
    if (!show)
        return UpdateOpeningBoxHint();
    Log::Info("TrashBinHint");
    GameScene& screen = GameScene::Current();
    // The throw button acts as a tap of Use here, so that `OnUse` takes its bin branch instead of
    // throwing the box.
    screen.SetActiveBtnInteract(Button::Throw, true, {}, [] {
        PlayerInteraction::Instance()->OnUse(true);
        PlayerInteraction::Instance()->OnUse(false);
    });
    screen.ThrowBtn->Caption("_throwAway", "Use");
}

void BoxInteraction::RackHints(bool show) {
    if (show)
        GameScene::Current().ShowButton(Button::Use, "_putOnRack");
    else
        UpdateOpeningBoxHint();
}

// The callbacks keep a reference to `button`, so it has to be a member that lives as long as this
// component.
void BoxInteraction::ShowUnitButton(Button type, UnitButton& button, Handler handler) {
    const auto press = [this, &button, handler] {
        button.routine.Stop();
        button.routine = StartRoutine(RepeatWhileHeld(&button, handler));
    };
    const auto release = [this, &button, handler] {
        PlayerInteraction& player = *PlayerInteraction::Instance();
        button.routine.Stop();
        // A press that never reached the repeat is a tap, and sends its single "down" now, if a
        // slot is still aimed at. The exchange also clears the flag for the next press.
        if (!std::exchange(button.repeating, false) && m_CurrentDisplaySlot)
            (player.*handler)(true);
        // The "up" waits for the end of the frame. Sent at once, it would clear the hold flag
        // before `Update` could move the tapped unit.
        button.routine = StartRoutine(waitEndOfFarme([&player, handler] { (player.*handler)(false); }));
        FinishPlacingStep();
    };
    GameScene::Current().SetActiveBtnInteract(type, true, press, release);
}

// Sends "down" only once; the repetition comes from `Update`, which sees the hold flag stay set.
// Stopping the routine during the wait leaves `repeating` false, which marks the press as a tap.
Routine BoxInteraction::RepeatWhileHeld(UnitButton* button, Handler handler) {
    co_await Seconds(kLongPress);
    button->repeating = true;
    (*PlayerInteraction::Instance().*handler)(true);
}

// Takes the action by value, so that the coroutine keeps its own copy across the wait.
Routine BoxInteraction::waitEndOfFarme(std::function<void()> action) {
    co_await EndOfFrame();
    if (action)
        action();
}

} // namespace tb
