#pragma once

#include "platform/scene/Component.h"
#include "world/interaction/IInteractable.h"

namespace tb {

class DisplaySlot;
class Text;

/// The price in front of a stocked display slot.
class PriceTag final : public Component, public IInteractable {
public:
    Ref<Text> m_PriceText;

    InteractactableType Type() const override { return InteractactableType::PRICING; }
    bool ContinousInteraction() const override { return true; }
    tb::InteractionType InteractionType() const override { return tb::InteractionType::INSTANT; }
    std::string InstantInteractionHint() const override { return "_setPrice"; }

    /// Whether it is showing (this hides the component's own flag).
    bool Enabled() const { return Owner().ActiveInHierarchy(); }
    Ref<tb::DisplaySlot> DisplaySlot() const { return m_DisplaySlot; }
    void EnableTag(Ref<tb::DisplaySlot> displaySlot);
    void SetPrice(float price);
    void DisableTag() { Owner().SetActive(false); }
    void OpenMenu();

private:
    Ref<tb::DisplaySlot> m_DisplaySlot;
};

} // namespace tb
