#pragma once

#include "tutorial/achievements/achievement_watcher_base.h"

// Makes and keeps the running watchers, at most one of each kind.
class AchievementWatchersFactory {
public:
    // A watcher that runs already tries its next level instead.
    static void StartWatching(TypeAchievement type);
    static void StopWatching(TypeAchievement type);
    // Null when none runs.
    static std::shared_ptr<AchievementWatcherBase> GetWatcher(TypeAchievement type);

    static void Validate();
    static void ClearWatchers();
};
