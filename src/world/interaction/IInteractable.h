#pragma once

#include "world/interaction/InteractionTypes.h"

#include <string>

namespace tb {

/// A component that the player can act on. The hints are entry keys of the string table "Hints"; empty means none.
/// Each of the three operations answers true exactly when the player has thereby entered the object's mode.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual InteractactableType Type() const = 0;
    /// Whether the hint lines are cleared as soon as an interaction is attempted.
    virtual bool ContinousInteraction() const { return false; }
    virtual tb::InteractionType InteractionType() const = 0;
    virtual std::string InstantInteractionHint() const { return {}; }
    virtual std::string HoldingInteractionHint() const { return {}; }
    virtual std::string SecondInteractionHint() const { return {}; }
    virtual bool InstantInteract() { return false; }
    virtual bool HoldingInteract() { return false; }
    virtual bool CustomInteract() { return false; }
};

} // namespace tb
