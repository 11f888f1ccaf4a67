#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

/// The store's level, and the points collected toward the next one.
class StoreLevelManager final : public SceneSingleton<StoreLevelManager> {
public:
    struct LevelRequirement {
        int RequiredPoints = 0;
    };

    /// Entry L is what level L must exceed to become L + 1. There are as many levels as entries.
    std::vector<LevelRequirement> m_LevelRequirements;

    Signal<int, bool> onPointChanged; // amount, added
    Signal<bool> onLevelChanged;      // true for a level up
    Signal<> onDisabled;

    int CurrentLevel() const;
    void SetCurrentLevel(int level);
    int CurrentPoint() const;
    void SetCurrentPoint(int points);

    bool IsFirstLevel() const { return CurrentLevel() < 2; }
    bool IsLastLevel() const { return CurrentLevel() >= LevelCount(); }
    bool MaxLevel() const { return CurrentLevel() > LevelCount(); }
    int NextLevelRequirement() const;

    void AddPoint(int amount);
    void RemovePoint(int amount);
    /// Makes at most one step, up or down.
    void CheckLevelChange();

private:
    void OnCreate() override;
    void OnDisable() override { onDisabled.Raise(); }

    int LevelCount() const { return int(m_LevelRequirements.size()); }
    bool IsAtCap() const { return IsLastLevel() && CurrentPoint() >= NextLevelRequirement(); }
};

} // namespace tb
