#pragma once

#include "platform/scene/SceneSingleton.h"
#include "world/sections/SectionSeries.h"

namespace tb {

/// The storage room's sections, which are the `StorageSection` components below it.
class StorageSectionManager final : public SceneSingleton<StorageSectionManager, SectionSeries> {
public:
    float m_StorageSectionAnimationInterval = 1; // seconds
    /// The room itself was bought. The screen that sells it raises this.
    Signal<> onStoragePurchased;
    /// With the new level.
    Signal<int> onStorageSectionPurchased;

    int m_StorageUpgradeLevel() const { return SavedLevel(); }

private:
    void OnCreate() override { CollectAreas<StorageSection>(); }
    int& SavedLevel() const override;
    float AnimationInterval() const override { return m_StorageSectionAnimationInterval; }
    void Announce(int level) override;
};

} // namespace tb
