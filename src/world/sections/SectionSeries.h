#pragma once

#include "world/sections/Section.h"

#include <deque>

namespace tb {

/// Areas that are bought in order. One that is bought waits to open until the player leaves the computer.
class SectionSeries : public Component {
public:
    Signal<> onDisabled;

    /// Does nothing when every area is bought.
    void UpgradeStore();
    /// Opens the waiting areas, an interval apart.
    void PlayAnimations();
    /// Opens the bought areas at once.
    void LoadUpgrade();

protected:
    template <class Area> void CollectAreas() {
        for (const Ref<Area>& area : Owner().GetAllInChildren<Area>())
            m_Sections.emplace_back(area);
        ClampSavedLevel(); // before anything starts: the rent is worked out from it
    }

    std::vector<Ref<LockedArea>> m_Sections; // index i is the area with the id i + 1
    std::deque<int> m_SectionAnimationQueue;

private:
    void ClampSavedLevel();
    void Start() override;
    void OnDisable() override { onDisabled.Raise(); }

    /// The number bought, in the save.
    virtual int& SavedLevel() const = 0;
    virtual float AnimationInterval() const = 0;
    virtual void Announce(int level) = 0;
};

} // namespace tb
