#pragma once

#include "foundation/records/TransformData.h"
#include "platform/scene/Component.h"
#include "world/interaction/IInteractable.h"

namespace tb {

class FurniturePlacingMode;

/// What displays, racks and plain furniture share: a hold moves them, and they can be packed into a box. While one is
/// being moved, the save keeps it where it last stood.
class Piece : public Component, public IInteractable {
public:
    Ref<FurniturePlacingMode> m_PlacingMode;
    int m_ID = -1;

    int ID() const { return m_ID; }
    void SetID(int id) { m_ID = id; }
    Ref<FurniturePlacingMode> PlacingMode() const { return m_PlacingMode; }
    /// False while it is being moved, and once it is packed.
    bool IsPlaced() const { return m_IsPlaced; }

    bool ContinousInteraction() const override { return true; }
    tb::InteractionType InteractionType() const override { return tb::InteractionType::HOLD; }
    std::string HoldingInteractionHint() const override { return "_carryHold"; }
    bool HoldingInteract() override;

    void StartPlacingMode();
    /// It has been put down: it joins its manager, and its record takes the pose.
    void Place();
    /// Drops its record, and shrinks it into its pool.
    void Despawn();
    /// A piece that holds stock cannot be packed.
    virtual bool HoldsStock() const { return false; }

protected:
    TransformData Pose() const { return {Owner().Position(), Owner().Rotation()}; }

private:
    void OnEnable() override;

    virtual void OnLifted() {}
    virtual void OnPlaced() = 0;
    /// Also leaves it blank for its next use.
    virtual void OnPacked() = 0;

    bool m_IsPlaced = true;
    bool m_IsPacked = false;
};

} // namespace tb
