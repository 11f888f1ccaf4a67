#pragma once

#include "platform/scene/SceneSingleton.h"
#include "world/interaction/Interaction.h"

namespace tb {

class Computer;

/// The player at the computer's screen, or moving its desk.
class ComputerInteraction final : public SceneSingleton<ComputerInteraction, Interaction> {
public:
    ComputerInteraction() { SetType(InteractactableType::COMPUTER); }

    Signal<> onComputerInteractionStopped;
    Signal<> onDestroyed;

    Ref<IInteractable> Interactable() const override;
    void SetInteractable(Ref<IInteractable> interactable) override;

    bool PlacingMode() const { return m_PlacingMode; }
    void SetPlacingMode(bool placing);
    /// Does nothing where the desk may not stand.
    void PlaceComputer();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { onDestroyed.Raise(); }

    void OnUse(bool down);
    void OnCancel();
    void OnRotate(bool clockvise);
    void OnDayFinished();

    Ref<Computer> m_Computer;
    bool m_PlacingMode = false;
};

} // namespace tb
