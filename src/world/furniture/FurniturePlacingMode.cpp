/*
 * Switches a piece between standing and moving: while it moves, this component and its trigger are
 * on and the parts meant for a standing piece are off, and OnCreate must run first because it
 * fetches that trigger.
 */
#include "world/furniture/FurniturePlacingMode.h"

#include "world/interaction/PlayerInteraction.h"

namespace tb {

void FurniturePlacingMode::OnCreate() {
    m_PlacingCollider = Get<Collider>();
    m_PlacingCollider->SetEnabled(false);
    SetEnabled(false);
}

void FurniturePlacingMode::SetPlacedOnCorrectSurface(bool correct) {
    m_PlacedOnCorrectSurface = m_OverrideAvailability = correct;
    if (m_PlacingMode)
        UpdateHologramColor();
}

void FurniturePlacingMode::OnOverlapBegin(Ref<Collider> other) {
    // The trigger can also meet colliders of the piece itself; those are left out, or the piece
    // would block its own placing.
    if (m_PlacingMode && !other->Owner().IsWithin(*m_Furniture))
        IPlacingMode::OnOverlapBegin(other);
}

void FurniturePlacingMode::PlacingMode(bool value, std::shared_ptr<Material> hologramMaterial) {
    IPlacingMode::PlacingMode(value, std::move(hologramMaterial));
    SetEnabled(value);
    m_PlacingCollider->SetEnabled(value);
    for (const Ref<Component>& part : m_OnlyWhilePlaced)
        part->SetEnabled(!value);
}

void FurniturePlacingMode::SubscribeToMovingFurnitureInteraction() {
    PlayerInteraction::Instance()->onStartedMovingFurniture.Connect(this, &FurniturePlacingMode::ShowInteractionZone);
}

void FurniturePlacingMode::ShowInteractionZone(bool show) {
    if (m_InteractionZoneCanvas)
        m_InteractionZoneCanvas->SetActive(show);
}

} // namespace tb
