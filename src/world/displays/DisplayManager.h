#pragma once

#include "foundation/records/StoreRecords.h"
#include "platform/scene/SceneSingleton.h"
#include "world/furniture/SlotRegistry.h"

namespace tb {

class Display;
class DisplaySlot;

/// Knows the placed displays and, for each product, the slots that hold it or carry its label.
class DisplayManager final : public SceneSingleton<DisplayManager> {
public:
    using Slots = std::vector<Ref<DisplaySlot>>;

    /// Raised by the order cart.
    Signal<> onPurchasedDisplay;

    const std::vector<Ref<Display>>& Displays() const { return m_Displays; }
    const SlotRegistry<DisplaySlot>& DisplayedProducts() const { return m_DisplayedProducts; }
    bool HasAnythingDisplayed() const { return !m_DisplayedProducts.empty(); }
    void SetData(RecordList<DisplayData> records) { m_DisplayDatas = std::move(records); }

    void AddDisplay(Ref<Display> display);
    /// Its record stays in the save until `RemoveRecord`.
    void RemoveDisplay(Ref<Display> display);
    void RemoveRecord(const std::shared_ptr<DisplayData>& record) { std::erase(*m_DisplayDatas, record); }
    /// Makes sure that the record of every placed display is in the save.
    void SetUpData();
    void AddDisplaySlot(int productID, Ref<DisplaySlot> newSlot);
    void RemoveDisplaySlot(int productID, Ref<DisplaySlot> slot);

    /// With `hasProduct`, only those that are not empty.
    Slots GetDisplaySlots(int productID, bool hasProduct) const;
    Slots GetLabeledEmptyDisplaySlots(int productID) const;
    // Empty when there is none.
    Ref<DisplaySlot> GetRandomDisplaySlot() const;
    /// Despite its name: the first slot of the product that was displayed first.
    Ref<DisplaySlot> GetRandomFilledDisplay() const;
    int GetDisplayedProductCount(int productID) const;

    /// For a record from before displays had ids.
    static void LoadFurnitureID(DisplayData& displayData);

private:
    void Start() override;
    /// Replaces the scene's default displays by the saved ones, or by fresh copies of themselves when none is saved.
    void LoadDisplayData();

    RecordList<DisplayData> m_DisplayDatas = NewRecordList<DisplayData>();
    std::vector<Ref<Display>> m_Displays;
    SlotRegistry<DisplaySlot> m_DisplayedProducts;
};

} // namespace tb
