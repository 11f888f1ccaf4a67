#pragma once

#include "platform/scene/SceneSingleton.h"
#include "world/sections/SectionSeries.h"

namespace tb {

/// The sales floor's sections, which are the `Section` components below it.
class SectionManager final : public SceneSingleton<SectionManager, SectionSeries> {
public:
    float m_SectionAnimationInterval = 1; // seconds
    /// With the new level.
    Signal<int> onSectionPurchased;

    int m_StoreUpgradeLevel() const { return SavedLevel(); }

private:
    void OnCreate() override { CollectAreas<Section>(); }
    int& SavedLevel() const override;
    float AnimationInterval() const override { return m_SectionAnimationInterval; }
    void Announce(int level) override { onSectionPurchased.Raise(level); }
};

} // namespace tb
