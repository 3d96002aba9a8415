#pragma once

#include "engine/core/event.h"
#include "game_data/kinds.h"

#include <memory>

struct GroupAchievements;

// Listens to the event of one kind of achievement, and decides when a level is reached. Unless a kind has a rule of its
// own, that is when the event's value is at least the next level's target.
// Reaching its last level drops a watcher in the middle of its rule, so whoever runs a rule holds a share of it.
class AchievementWatcherBase : public Owner, public std::enable_shared_from_this<AchievementWatcherBase> {
public:
    static constexpr float noProgress = -1;

    // The kind must have a group in the table.
    AchievementWatcherBase(TypeAchievement type, Event<int>& deed);

    TypeAchievement GetTypeAchievement() const { return type; }
    // Stops listening.
    void Destroy() { EndLife(); }
    // The first only reads the save. Later ones try the next level, so that one deed can reach several.
    void Refresh(bool isFirstRefresh);
    // Catches up with the past, once all watchers are made.
    virtual void Validate() {}

    // From 0 to 1 towards the next level, or noProgress for a kind that does not creep up on it.
    virtual float GetProgress() const;
    int GetCurrentValue() const { return ActualValue; }
    virtual int GetTargetValue(int level) const;

protected:
    virtual void SetActualValue() {}
    virtual void AchievementDataChanged(int value);

    // The number of levels reached, which is the index of the next.
    int LevelOfAchievement() const;
    int LastLevel() const;
    bool IsReached(int level) const;
    // False when the level is missing, or reached already.
    bool Reach(int level);
    // Reaches the next level if the value is enough for it.
    void ReachByCount(int value);
    // For kinds whose targets are races: the first level with this target, or -1.
    int FindLevel(int target) const;

    const GroupAchievements& Achievements;
    int ActualValue = 0;

private:
    const TypeAchievement type;
};
