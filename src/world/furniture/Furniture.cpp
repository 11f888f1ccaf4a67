/*
 * Ties a plain piece to its saved record, which joins the manager's list on placing and leaves it
 * on packing.
 */
#include "world/furniture/Furniture.h"

#include "world/furniture/FurnitureManager.h"

namespace tb {

const std::shared_ptr<FurnitureData>& Furniture::Data() {
    if (!m_Data || m_Data->FurnitureID < 0)
        m_Data = std::make_shared<FurnitureData>(m_ID, Pose());
    return m_Data;
}

void Furniture::SetData(std::shared_ptr<FurnitureData> data) {
    m_Data = std::move(data);
    Owner().SetPose(m_Data->Transform.Position, m_Data->Transform.Rotation);
}

// Data() creates a missing record, so m_Data is set by the next line.
void Furniture::OnPlaced() {
    Data()->Transform = Pose();
    FurnitureManager::Instance()->AddFurniture(m_Data);
}

// Letting go of the record makes Data() create a new one next time.
void Furniture::OnPacked() { FurnitureManager::Instance()->RemoveFurniture(std::exchange(m_Data, {})); }

} // namespace tb
