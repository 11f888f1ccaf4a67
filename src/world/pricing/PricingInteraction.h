#pragma once

#include "world/interaction/Interaction.h"

namespace tb {

class PriceTag;

/// The player's mode while the price menu is open.
class PricingInteraction final : public Interaction {
public:
    PricingInteraction() : Interaction(InteractactableType::PRICING) {}

    Ref<IInteractable> Interactable() const override;
    void SetInteractable(Ref<IInteractable> interactable) override;

    /// Listens for cancel and for the day's end, either of which closes the menu.
    void Begin(Ref<PriceTag> tag);
    /// Hides the menu and hands the controls back.
    void ClosePricingMenu();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDayFinished();

    Ref<PriceTag> m_PriceTag;
};

} // namespace tb
