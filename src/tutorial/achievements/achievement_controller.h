#pragma once

#include "engine/core/owner.h"
#include "game_data/kinds.h"

#include <memory>
#include <string>

// Keeps the achievement levels that the watchers find reached, and mirrors them to the games service. The save is what
// counts: a level that the service has missed is reported again at a later start.
class AchievementController : public Owner {
public:
    // Starts watching. `withSync` also tells the service of the levels that it lacks.
    static void Init(bool withSync);
    static void Destroy();
    static bool IsInited() { return instance != nullptr; }

    // Stores and reports a level, unless it is stored already.
    static void Achieve(TypeAchievement type, const std::string& key);

    // Both are -1 for a kind that has no level left to reach.
    static float GetProgress(TypeAchievement type);
    static int GetTargetValue(TypeAchievement type, int level);

private:
    static void StartWatching();
    static void RefreshActualAchievements(TypeAchievement type);
    void SyncAchievements();

    static std::unique_ptr<AchievementController> instance;
};
