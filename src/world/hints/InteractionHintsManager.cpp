/*
 * Keeps the hint lines in a map by action and shows the hints window only while that map has an
 * entry. Adding a hint for an action that already has a line rewrites the line in place, and
 * removed lines go back to the pool. The box count takes a separate path: it is stored as the
 * global text "countBox" before the line that goes with it is written.
 */
#include "world/hints/InteractionHintsManager.h"

#include "foundation/helpers/Extensions.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Pool.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/hints/HintLine.h"
#include "world/player/InputActionName.h"

namespace tb {

void InteractionHintsManager::AddHint(InputActionID actionID, const std::string& actionName,
                                      const std::string& localizationEntryKey) {
    if (!Hints.Contains(actionID))
        Hints[actionID] = Pool::Spawn<HintLine>(m_HintTextPrefab, m_HintsWindow);
    HintLine& line = *Hints.At(actionID);
    line.m_Text->Set({kTable, localizationEntryKey}, {m_InputActionName->GetActionInput(actionName)});
    line.m_Key->SetText(Extensions::ToSprite(Input::Action(actionName).DisplayText()));
    // The line may be one whose key AddHinBoxCount switched off, so the key is switched on again
    // each time.
    line.m_Key->Owner().SetActive(true);
    UpdateVisibility();
}

void InteractionHintsManager::AddHinBoxCount(InputActionID actionID, const std::string& actionName,
                                             const std::string& localizationEntryKey, int count) {
    UpdateBoxCount(count);
    AddHint(actionID, actionName, localizationEntryKey);
    Hints.At(actionID)->m_Key->Owner().SetActive(false); // it tells a fact, not what a key does
}

void InteractionHintsManager::UpdateBoxCount(int value) {
    if (value == 0)
        OnboardingManager::AdvanceFrom(OnboardingManager::kPlaceProducts);
    // For example, 0 picks "_countEmpty", 1 picks "_countOne" and 5 picks "_countMany".
    const char* entry = value == 0 ? "_countEmpty" : value == 1 ? "_countOne" : "_countMany";
    Localization::SetGlobal("countBox", Localization::Get({kTable, entry}, {std::to_string(value)}));
}

void InteractionHintsManager::RemoveHint(InputActionID actionID) {
    if (const Ref<HintLine>* line = Hints.Find(actionID))
        Pool::Despawn((*line)->Owner());
    Hints.Remove(actionID);
    UpdateVisibility();
}

void InteractionHintsManager::Clear() {
    // The lines are despawned while the map still holds them, since the loop finds them through
    // it.
    for (const auto& [actionID, line] : Hints)
        Pool::Despawn(line->Owner());
    Hints.clear();
    UpdateVisibility();
}

} // namespace tb
