/*
 * A piece of furniture that groups rack slots: calls on the rack are handed to each slot, and one
 * shared record stands for them all in the save.
 */
#pragma once

#include "foundation/records/StoreRecords.h"
#include "world/furniture/Piece.h"
#include "world/hints/Highlightable.h"

namespace tb {

class RackSlot;

/// Shelves for spare boxes.
class Rack final : public Piece {
public:
    // Outlines the whole rack; the slots add and remove their boxes' renderers here as the stacks
    // change.
    Ref<Highlightable> m_Highlightable;

    InteractactableType Type() const override { return InteractactableType::RACK; }
    const std::vector<Ref<RackSlot>>& RackSlots() const { return m_RackSlots; }
    bool HoldsStock() const override;

    /// Made from the object when it has none.
    const std::shared_ptr<RackData>& Data();
    void SetData(std::shared_ptr<RackData> data);
    // Needs a record, so `SetData` or `Data` has to come first.
    void Initialize();

    void SetEnableBoxColliders(bool enable);
    void RemoveFromRackManagerWhileCarrying();
    void AddBackToRackManagerAfterPlaced();
    void AddOrRemoveRenderer(const Highlightable::Renderers& renderers, bool add) {
        m_Highlightable->AddOrRemoveRenderer(renderers, add);
    }

private:
    void OnCreate() override;
    void OnLifted() override;
    void OnPlaced() override;
    void OnPacked() override;

    // Empty until first asked for or set, and again after packing.
    std::shared_ptr<RackData> m_RackData;
    std::vector<Ref<RackSlot>> m_RackSlots;
};

} // namespace tb
