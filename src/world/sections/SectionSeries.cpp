/*
 * Buys areas in order and opens them, the saved ones at the start and the new ones after the
 * computer is left. The saved level is both the number bought and the index of the next area. New
 * purchases wait in a queue until PlayAnimations empties it into one sequence.
 */
#include "world/sections/SectionSeries.h"

#include "foundation/save/ClampSaved.h"
#include "management/computer/ComputerInteraction.h"

namespace tb {

void SectionSeries::ClampSavedLevel() { ClampSaved("count of sections", SavedLevel(), 0, int(m_Sections.size())); }

void SectionSeries::Start() {
    LoadUpgrade();
    if (const Ref<ComputerInteraction> computer = ComputerInteraction::Instance())
        computer->onComputerInteractionStopped.Connect(this, &SectionSeries::PlayAnimations);
}

void SectionSeries::LoadUpgrade() {
    for (int i = 0; i < SavedLevel(); ++i)
        m_Sections[i]->OpenSection(false);
}

void SectionSeries::UpgradeStore() {
    int& level = SavedLevel();
    if (level >= int(m_Sections.size()))
        return;
    // The old level is the new area's index: at level 2, m_Sections[2] is queued and the level
    // becomes 3.
    m_SectionAnimationQueue.push_back(level++);
    Announce(level);
}

void SectionSeries::PlayAnimations() {
    const Sequence sequence = Sequence(Owner()).AppendInterval(AnimationInterval());
    // Emptying the queue keeps the next stop of the computer from opening the same areas again.
    for (const int index : std::exchange(m_SectionAnimationQueue, {})) {
        sequence.AppendCallback([area = m_Sections[index]] { area->OpenSection(true); });
        sequence.AppendInterval(AnimationInterval());
    }
}

} // namespace tb
