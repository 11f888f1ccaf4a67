#pragma once

#include "world/carrying/IPlacingMode.h"

namespace tb {

/// The placing data of a movable piece. Its own object carries the trigger whose overlaps block placing.
class FurniturePlacingMode final : public IPlacingMode {
public:
    Vec3 m_PositionOffset; // added while it is not over an accepted surface
    std::vector<std::string> m_PlacingTag;
    std::vector<Ref<Collider>> m_PhysicalColliders;
    Ref<Object> m_Furniture;
    Ref<Object> m_InteractionZoneCanvas;
    /// Switched off while the piece moves: its shadow, and what keeps walkers out of it.
    std::vector<Ref<Component>> m_OnlyWhilePlaced;

    Object& Furniture() const { return *m_Furniture; }
    const std::vector<std::string>& PlacingTag() const { return m_PlacingTag; }
    Vec3 PositionOffset() const { return m_PositionOffset; }
    const std::vector<Ref<Collider>>& PhysicalColliders() const { return m_PhysicalColliders; }
    void SetPlacedOnCorrectSurface(bool correct);
    bool IsMoving() const { return m_PlacingMode; }

    bool AvailablePosition() override { return IPlacingMode::AvailablePosition() && m_PlacedOnCorrectSurface; }
    void OnOverlapBegin(Ref<Collider> other) override;
    void PlacingMode(bool value, std::shared_ptr<Material> hologramMaterial) override;

    /// From now on the zone marking shows while any piece is being moved.
    void SubscribeToMovingFurnitureInteraction();
    void ShowInteractionZone(bool show);

private:
    void OnCreate() override;

    bool m_PlacedOnCorrectSurface = false;
    Ref<Collider> m_PlacingCollider;
};

} // namespace tb
