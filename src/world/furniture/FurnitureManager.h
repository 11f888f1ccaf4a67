#pragma once

#include "foundation/records/StoreRecords.h"
#include "platform/scene/SceneSingleton.h"

namespace tb {

/// Keeps the records of the plain furniture, and rebuilds it from them.
class FurnitureManager final : public SceneSingleton<FurnitureManager> {
public:
    Ref<Object> TrashBin; // where restockers take empty boxes

    void AddFurniture(const std::shared_ptr<FurnitureData>& furnitureData);
    void RemoveFurniture(const std::shared_ptr<FurnitureData>& furnitureData);

private:
    void Start() override;

    RecordList<FurnitureData> m_FurnituresDatas;
};

} // namespace tb
