/*
 * Lets the player toggle StoreStatus through the sign, either by the screen button or by a press
 * on the sign. Both ways end in InstantInteractStore, which also moves onboarding on from its step
 * of opening the store; only the press checks the player's state first.
 */
#include "management/store/StoreStatusSign.h"

#include "management/store/StoreStatus.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {

std::string StoreStatusSign::InstantInteractionHint() const {
    return StoreStatus::Instance()->IsOpen() ? "_closeStore" : "_openStore";
}

bool StoreStatusSign::InstantInteractStore() {
    const Ref<StoreStatus> store = StoreStatus::Instance();
    store->SetIsOpen(!store->IsOpen());
    OnboardingManager::AdvanceFrom(OnboardingManager::kOpenStore);
    return false;
}

void StoreStatusSign::OnPressed() {
    const Ref<PlayerInteraction> player = PlayerInteraction::Instance();
    if (player->Pause() || player->InInteraction())
        return;
    InstantInteractStore();
    player->SetCurrentInteractable(nullptr); // the aim finds the sign afresh, with its new wording
}

} // namespace tb
