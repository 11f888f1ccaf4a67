/*
 * Keeps the store's level and its points within that level, both in the saved progression.
 * AddPoint and RemovePoint change the points, hold them within the limits at the last and first
 * level, let CheckLevelChange move the level, and then announce the change and add it to the day's
 * statistics.
 */
#include "management/store/StoreLevelManager.h"

#include "foundation/save/ClampSaved.h"
#include "foundation/save/SaveManager.h"
#include "platform/core/Log.h"

namespace tb {
namespace {

SaveManager::ProgressionContainer& Saved() { return *SaveManager::Instance()->Progression; }

} // namespace

int StoreLevelManager::CurrentLevel() const { return Saved().CurrentStoreLevel; }
void StoreLevelManager::SetCurrentLevel(int level) { Saved().CurrentStoreLevel = level; }
int StoreLevelManager::CurrentPoint() const { return Saved().CurrentStorePoint; }
void StoreLevelManager::SetCurrentPoint(int points) { Saved().CurrentStorePoint = points; }

void StoreLevelManager::OnCreate() {
    // Levels count from 1 and serve as an index into the requirements, so a saved level out of
    // range has to be corrected before anything looks one up.
    ClampSaved("store level", Saved().CurrentStoreLevel, 1, LevelCount());
    ClampSaved("store points", Saved().CurrentStorePoint, 0);
}

int StoreLevelManager::NextLevelRequirement() const {
    // Level 2 reads entry 2, the points needed to reach level 3. The last level has no next one
    // and reads the entry before, the same as the level below it.
    return m_LevelRequirements.at(IsLastLevel() ? CurrentLevel() - 1 : CurrentLevel()).RequiredPoints;
}

void StoreLevelManager::AddPoint(int amount) {
    if (IsAtCap())
        return;
    SetCurrentPoint(CurrentPoint() + amount);
    if (IsAtCap())
        SetCurrentPoint(NextLevelRequirement());
    CheckLevelChange();
    onPointChanged.Raise(amount, true);
    Saved().DailyStatisticsData->StorePoint += amount;
}

void StoreLevelManager::RemovePoint(int amount) {
    if (IsFirstLevel() && CurrentPoint() <= 0)
        return;
    SetCurrentPoint(CurrentPoint() - amount);
    // The first level has nothing to fall back to, so its points stop at 0.
    if (IsFirstLevel() && CurrentPoint() <= 0)
        SetCurrentPoint(0);
    CheckLevelChange();
    onPointChanged.Raise(amount, false);
    Saved().DailyStatisticsData->StorePoint -= amount;
}

void StoreLevelManager::CheckLevelChange() {
    Log::Info("ddddddddddddd = {}", CurrentLevel());
    // Exactly meeting the requirement is not enough. If level 1 needs 100, then 110 points lead to
    // level 2 with 10 left. The points are reduced before the level rises, because the requirement
    // is looked up by the current level. One call moves the store by one level at most.
    if (!IsLastLevel() && CurrentPoint() > NextLevelRequirement()) {
        SetCurrentPoint(CurrentPoint() - NextLevelRequirement());
        SetCurrentLevel(CurrentLevel() + 1);
        onLevelChanged.Raise(true);
    } else if (!IsFirstLevel() && CurrentPoint() <= 0) {
        // Here the level drops first, so that the requirement added is that of the lower level: -5
        // points at level 2 become 95 at level 1 when that needs 100.
        SetCurrentLevel(CurrentLevel() - 1);
        SetCurrentPoint(CurrentPoint() + NextLevelRequirement());
        onLevelChanged.Raise(false);
    }
    Log::Info("cccccccccccccc = {}", CurrentLevel());
}

} // namespace tb
