/*
 * Looks up the purchase in the save at the start and, if it was made, turns the door without
 * animation.
 */
#include "world/sections/StorageDoor.h"

#include "foundation/save/SaveManager.h"

namespace tb {

void StorageDoor::Start() {
    if (SaveManager::Instance()->Storage->Purchased)
        Open();
}

} // namespace tb
