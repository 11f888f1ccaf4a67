#pragma once

#include "foundation/records/StoreRecords.h"
#include "platform/scene/SceneSingleton.h"
#include "world/furniture/SlotRegistry.h"

namespace tb {

class Rack;
class RackSlot;

/// Knows the placed racks and, for each product, the rack slots that restockers can search.
class RackManager final : public SceneSingleton<RackManager> {
public:
    Signal<> OnRackCountChanged;

    const RecordList<RackData>& Data() const { return m_RackDatas; }
    void SetData(RecordList<RackData> records) { m_RackDatas = std::move(records); }
    const std::vector<Ref<Rack>>& Racks() const { return m_Racks; }
    std::vector<int> ProductsInRacks() const { return m_RackSlots.Keys(); }

    void AddRack(Ref<Rack> rack);
    /// Its record stays in the save until `RemoveRecord`.
    void RemoveRack(Ref<Rack> rack);
    void RemoveRecord(const std::shared_ptr<RackData>& record);
    void AddRackSlot(int productID, Ref<RackSlot> slot);
    void RemoveRackSlot(int productID, Ref<RackSlot> slot);

    // Empty when there is none.
    Ref<RackSlot> GetRackSlotThatHas(int productID) const;
    /// A slot of that product with room; failing that, any empty one.
    Ref<RackSlot> GetRackSlotThatHasSpaceFor(int productID) const;

private:
    void Start() override;

    RecordList<RackData> m_RackDatas = NewRecordList<RackData>();
    std::vector<Ref<Rack>> m_Racks;
    SlotRegistry<RackSlot> m_RackSlots;
};

} // namespace tb
