#pragma once

#include "platform/scene/Component.h"
#include "world/interaction/IInteractable.h"

namespace tb {

class DisplaySlot;
class Image;
class RackSlot;
class Text;

/// Shows which product a display slot or a rack slot is kept for, and how many it holds. A tap frees an empty slot.
class Label final : public Component, public IInteractable {
public:
    Ref<Image> m_ProductIconImage;
    Ref<Object> m_IconCanvas;
    Ref<Text> m_ProductCount;

    InteractactableType Type() const override { return InteractactableType::ONCE; }
    tb::InteractionType InteractionType() const override { return tb::InteractionType::INSTANT; }
    std::string InstantInteractionHint() const override { return "_clearLabel"; }
    bool InstantInteract() override;

    /// Whether it is showing (this hides the component's own flag).
    bool Enabled() const { return Owner().ActiveSelf(); }
    Ref<tb::DisplaySlot> DisplaySlot() const { return m_DisplaySlot; }
    void DisplaySetup(Ref<tb::DisplaySlot> displaySlot);
    void RackSetup(Ref<RackSlot> rackSlot);
    void DisableTag() { Owner().SetActive(false); }
    void SetProductIcon(int productID);
    void SetProductCount(int count);
    void ClearLabel();

private:
    Ref<tb::DisplaySlot> m_DisplaySlot;
    Ref<RackSlot> m_RackSlot;
};

} // namespace tb
