#pragma once

#include "world/interaction/Interaction.h"

namespace tb {

class Piece;

/// The player's mode while a piece is being moved: use puts it down, rotate turns it, close packs it. It cannot be
/// cancelled.
class MovingInteraction : public Interaction {
public:
    Ref<IInteractable> Interactable() const override;
    void SetInteractable(Ref<IInteractable> interactable) override;

    void OnUse(bool down);
    void OnRotate(bool clockvise);
    void OnClose();
    void PlaceFurniture();

protected:
    using Interaction::Interaction;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Piece> m_Piece;
};

class DisplayInteraction final : public MovingInteraction {
public:
    DisplayInteraction() : MovingInteraction(InteractactableType::DISPLAY) {}
};

class RackInteraction final : public MovingInteraction {
public:
    RackInteraction() : MovingInteraction(InteractactableType::RACK) {}
};

class FurnitureInteraction final : public MovingInteraction {
public:
    FurnitureInteraction() : MovingInteraction(InteractactableType::FURNITURE) {}
};

} // namespace tb
