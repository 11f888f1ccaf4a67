#pragma once

#include "foundation/records/StoreRecords.h"
#include "world/catalogue/DisplayType.h"
#include "world/furniture/Piece.h"

namespace tb {

class DisplaySlot;

/// A shelf, fridge, freezer or crate stand. Its record holds the slots' own quantities, so every change is in the save.
class Display final : public Piece {
public:
    tb::DisplayType m_Type = tb::DisplayType::SHELF;

    InteractactableType Type() const override { return InteractactableType::DISPLAY; }
    tb::DisplayType DisplayType() const { return m_Type; }
    const std::vector<Ref<DisplaySlot>>& Slots() const { return m_DisplaySlots; }
    /// Never the last of two or more slots.
    Ref<DisplaySlot> RandomSlot() const;
    std::vector<Ref<DisplaySlot>> LabeledEmptySlots(int productID) const;
    bool HoldsStock() const override;

    /// Made from the object when it has none.
    const std::shared_ptr<DisplayData>& Data();
    void SetData(std::shared_ptr<DisplayData> data);
    /// Shows the display as its record describes it.
    void Initialize();

    void SetEnablePriceTagColliders(bool enable);
    void SetEnableLabelColliders(bool enable);
    void RemoveFromDisplayManagerWhileCarrying();
    void AddBackToDisplayManagerAfterPlaced();

private:
    void OnCreate() override;
    void OnLifted() override;
    void OnPlaced() override;
    void OnPacked() override;

    std::shared_ptr<DisplayData> m_DisplayData;
    std::vector<Ref<DisplaySlot>> m_DisplaySlots;
};

} // namespace tb
