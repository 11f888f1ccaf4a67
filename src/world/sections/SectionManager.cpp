/*
 * Hands out the saved level by reference, so raising it edits the save's data.
 */
#include "world/sections/SectionManager.h"

#include "foundation/save/SaveManager.h"

namespace tb {

int& SectionManager::SavedLevel() const { return SaveManager::Instance()->Progression->StoreUpgradeLevel; }

} // namespace tb
