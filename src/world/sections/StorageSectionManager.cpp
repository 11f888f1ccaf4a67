/*
 * Gives access to the saved storage level by reference and reports a purchase, first to the log
 * and then to the listeners.
 */
#include "world/sections/StorageSectionManager.h"

#include "foundation/save/SaveManager.h"
#include "platform/core/Log.h"

#include <fmt/ranges.h>

namespace tb {

int& StorageSectionManager::SavedLevel() const { return SaveManager::Instance()->Storage->StorageLevel; }

void StorageSectionManager::Announce(int level) {
    // UpgradeStore queues the new area before it calls this, so the list includes it.
    Log::Info("Storage sections waiting to open: {}", m_SectionAnimationQueue);
    onStorageSectionPurchased.Raise(level);
}

} // namespace tb
