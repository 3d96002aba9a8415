#pragma once

#include "tutorial/achievements/achievement_watcher_base.h"

#include <vector>

class PlayerAchievementDataWrapper;
struct AchievementState;

// Follows one counter of the save, or with none a deed that is done only once.
class AchievementWatcherCounter : public AchievementWatcherBase {
public:
    using Counter = int (PlayerAchievementDataWrapper::*)() const;
    enum class Progress { Shown, Hidden };

    AchievementWatcherCounter(TypeAchievement type, Event<int>& deed, Counter counter, Progress progress);

    float GetProgress() const override;

private:
    void SetActualValue() override;

    const Counter counter;
    const Progress progress;
};

// Visits to the settings are not saved, so it counts for itself.
class AchievementWatcherSettingsOpen final : public AchievementWatcherBase {
public:
    AchievementWatcherSettingsOpen();

private:
    void SetActualValue() override { ++ActualValue; }
};

// The size of the collection. The last level asks for every creature.
class AchievementWatcherUnlockCreatures final : public AchievementWatcherBase {
public:
    AchievementWatcherUnlockCreatures();

    int GetTargetValue(int level) const override;

private:
    void SetActualValue() override;
};

// Each level is a region: its creatures on the best planet, and one more for having opened the next region.
class AchievementWatcherFinishEra final : public AchievementWatcherBase {
public:
    AchievementWatcherFinishEra();

private:
    void SetActualValue() override;
    void AchievementDataChanged(int) override;
};

// Upgrades at their last level: first anywhere, then twice on the home planet, then on each further planet. These
// levels can be reached in any order.
class AchievementWatcherUpgradeLevel final : public AchievementWatcherBase {
public:
    AchievementWatcherUpgradeLevel();

    float GetProgress() const override;

private:
    void AchievementDataChanged(int) override;
    static int GetNumberOfMaxLevelUpgrades(int planetId);
};

// The first level is for opening the list of achievements, and the others count those reached. The last asks for all
// but itself.
class AchievementWatcherUnlockAchievements final : public AchievementWatcherBase {
public:
    AchievementWatcherUnlockAchievements();

    void Validate() override;
    float GetProgress() const override;
    int GetTargetValue(int level) const override;

private:
    void SetActualValue() override;
    void AchievementDataChanged(int value) override;
    void CatchUpWith(const std::vector<AchievementState>& states);
};
