#pragma once

#include "platform/scene/Component.h"
#include "world/interaction/IInteractable.h"

namespace tb {

/// The open/closed sign. It answers to a press on itself or on its screen button, and enters no interaction mode.
class StoreStatusSign final : public Component, public IInteractable {
public:
    InteractactableType Type() const override { return InteractactableType::STORE_STATUS; }
    tb::InteractionType InteractionType() const override { return tb::InteractionType::INSTANT; }
    std::string InstantInteractionHint() const override;

    /// Opens or closes the store.
    bool InstantInteractStore();
    void OnclickOpenCloseStore() { InstantInteractStore(); }
    /// A click or tap on the sign itself. It does not count while the game is paused or the player's hands are full.
    void OnPressed();
};

} // namespace tb
