/*
 * Takes the list of furniture records from the save at the start, rebuilds the pieces from it, and
 * then adds or removes records as pieces are placed and packed.
 */
#include "world/furniture/FurnitureManager.h"

#include "foundation/save/SaveManager.h"
#include "world/furniture/Furniture.h"
#include "world/furniture/PieceLoader.h"

namespace tb {

void FurnitureManager::Start() {
    SaveManager::ProgressionContainer& saved = *SaveManager::Instance()->Progression;
    m_FurnituresDatas = saved.FurnitureDatas;
    LoadPieces<Furniture>(Owner(), m_FurnituresDatas, saved.HasList.FurnitureDatas);
}

void FurnitureManager::AddFurniture(const std::shared_ptr<FurnitureData>& furnitureData) {
    AddOnce(*m_FurnituresDatas, furnitureData);
}

void FurnitureManager::RemoveFurniture(const std::shared_ptr<FurnitureData>& furnitureData) {
    // Shared pointers compare by identity, so a different record with equal contents stays.
    std::erase(*m_FurnituresDatas, furnitureData);
}

} // namespace tb
