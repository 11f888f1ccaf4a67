#pragma once

#include "platform/scene/Component.h"
#include "world/interaction/IInteractable.h"

namespace tb {

class CanvasGroup;
class FurniturePlacingMode;
struct TransformData;

/// The desk with the store's computer. A tap opens its screen; a hold picks it up.
class Computer final : public Component, public IInteractable {
public:
    Ref<Object> m_PCCam;
    Ref<CanvasGroup> m_Desktop; // takes over the view once the camera is at the monitor
    Ref<Object> m_PlayerPosition;
    Ref<FurniturePlacingMode> m_PlacingMode;

    InteractactableType Type() const override { return InteractactableType::COMPUTER; }
    bool ContinousInteraction() const override { return true; }
    tb::InteractionType InteractionType() const override { return tb::InteractionType::BOTH; }
    std::string InstantInteractionHint() const override { return "_tapToAccessPC"; }
    std::string HoldingInteractionHint() const override { return "_carryHold"; }
    bool InstantInteract() override;
    bool HoldingInteract() override;

    bool OpenPC() const { return m_IsOpen; }
    void SetOpenPC(bool open);
    void StartPlacingMode();
    /// Closes the screen, and stands the player in front of the desk if there is room.
    void Back();
    /// Records where it stands now.
    void PlaceComputer();

private:
    void Start() override;
    void Leave();

    bool m_IsOpen = false;
    std::shared_ptr<TransformData> m_TransformData;
};

} // namespace tb
